// The score screens' readers: the BMI data, the weights and the health
// issues, and the values posted back from them.
#include "fuzz.h"
#include "scores/bmi_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string reply = fuzz::Text(data, size);
  scores::BMIData bmi = scores::ReadBMIData(reply);
  if (auto n = bmi.KnownBmi()) fuzz::Check(*n > 0, "a known BMI is above zero");
  (void)bmi.KnownWeightLoss();
  (void)bmi.BaseWaterlow();
  (void)scores::AsPosted(bmi.BMIValue);
  for (const auto& weight : scores::ReadWeights(reply)) (void)scores::AsPosted(weight.Weight);
  (void)scores::ReadHealthIssues(reply);
  return 0;
}
