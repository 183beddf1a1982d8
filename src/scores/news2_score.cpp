/*
 * Holds the option tables of the seven observations and works out the total, the urgent flag, the
 * band and the posted record. A choice is an index into a block's options, and News2Scale decides
 * which table it refers to, since the saturation block has two. Scores and defaults are looked up
 * through that function, so the saturation index and its scale have to change together, as they do
 * in SetNews2Hypercapnic.
 */
#include "scores/news2_score.h"

namespace scores {
namespace {

// The lowest saturation and temperature ranges include their edge (83% and
// 35.0°C score 3), which the next range up leaves out.
const News2Block kResp{"Respiratory rate, breaths per minute",
                       "",
                       {{"Less than 9", 3}, {"9 to 11", 1}, {"12 to 20", 0}, {"21 to 24", 2}, {"Greater than 24", 3}},
                       2};
const News2Block kSpoScale1{"SpO₂",
                            "On room air or supplemental O₂",
                            {{"Less than 92%", 3}, {"92-93%", 2}, {"94-95%", 1}, {"Greater than 95%", 0}},
                            3};
// Scores fall to 0 and then rise again, so both ends of the list score 3. Index 3, the default,
// scores 0 here as on the first scale.
const News2Block kSpoScale2{"SpO₂",
                            "If patient has hypercapnic respiratory failure",
                            {{"83% or less", 3},
                             {"84-85%", 2},
                             {"86-87%", 1},
                             {"88-92%, ≥93% on room air", 0},
                             {"93-94% on supplemental O₂", 1},
                             {"95-96% on supplemental O₂", 2},
                             {">=97% on supplemental O₂", 3}},
                            3};
// The default is the second option: index 1, room air, scores 0.
const News2Block kRoom{"Room air or supplemental O₂", "", {{"Supplemental O₂", 2}, {"Room air", 0}}, 1};
const News2Block kTemp{"Temperature",
                       "",
                       {{"35.0°C (95°F) or less", 3},
                        {"35.1-36.0°C (95.1-96.8°F)", 1},
                        {"36.1-38.0°C (96.9-100.4°F)", 0},
                        {"38.1-39.0°C (100.5-102.2°F)", 1},
                        {"Greater than 39.0°C (102.2°F)", 2}},
                       2};
const News2Block kPressure{
    "Systolic BP, mmHg",
    "",
    {{"Less than 91", 3}, {"91 to 100", 2}, {"101 to 110", 1}, {"111 to 219", 0}, {"Greater than 219", 3}},
    3};
const News2Block kPulse{"Pulse, beats per minute",
                        "",
                        {{"Less than 41", 3},
                         {"41 to 50", 1},
                         {"51 to 90", 0},
                         {"91 to 110", 1},
                         {"111 to 130", 2},
                         {"Greater than 130", 3}},
                        2};
const News2Block kConscious{"Consciousness",
                            "",
                            {{"Alert", 0},
                             {"New-onset confusion (or disorientation/agitation), responds to voice, responds to pain, "
                              "or unresponsive",
                              3}},
                            0};

const char* const kLowResponse =
    "Assessment by a competent registered nurse or equivalent, to decide change in frequency of clinical monitoring "
    "or escalation of care";

}  // namespace

// Any setting but 1 gives the first saturation scale. The reference is to a constant of this file,
// so it stays valid after the call.
const News2Block& News2Scale(News2BlockId block, int hypercapnic) {
  switch (block) {
    case kNews2Resp:
      return kResp;
    case kNews2Spo:
      return hypercapnic == 1 ? kSpoScale2 : kSpoScale1;
    case kNews2Room:
      return kRoom;
    case kNews2Temp:
      return kTemp;
    case kNews2Pressure:
      return kPressure;
    case kNews2Pulse:
      return kPulse;
    default:
      return kConscious;
  }
}

// The codes step by two, from 4 for saturation and from 3 for the other blocks: pulse option 0
// gives 3 and option 2 gives 7, while saturation option 2 gives 8. Both saturation scales use the
// same codes, so a code can be read only together with the record's HypFail.
int News2OptionCode(News2BlockId block, int option) { return 2 * (option + 1) + (block == kNews2Spo ? 2 : 1); }

// Each default option scores 0, so a new form starts at a total of 0 in the Low band.
News2Choices News2Defaults() {
  News2Choices c;
  for (int b = 0; b < kNews2BlockCount; ++b) c.option[b] = News2Scale(News2BlockId(b), 0).defaultOption;
  return c;
}

// The scales have four and seven options, so an index can't be carried over: 6 would point past
// the first scale, and 2 means 94-95% on one and 86-87% on the other. An unchanged setting returns
// early and keeps the option chosen.
void SetNews2Hypercapnic(News2Choices& c, int hypercapnic) {
  if (c.hypercapnic == hypercapnic) return;
  c.hypercapnic = hypercapnic;
  c.option[kNews2Spo] = News2Scale(kNews2Spo, hypercapnic).defaultOption;
}

int News2OptionScore(const News2Choices& c, News2BlockId block) {
  const auto& options = News2Scale(block, c.hypercapnic).options;
  int k = c.option[block];
  // An index outside the table scores 0 instead of reading past its end.
  return k >= 0 && k < static_cast<int>(options.size()) ? options[k].score : 0;
}

int News2Total(const News2Choices& c) {
  int total = 0;
  for (int b = 0; b < kNews2BlockCount; ++b) total += News2OptionScore(c, News2BlockId(b));
  return total;
}

int News2Urgent(const News2Choices& c) {
  // The total alone hides this: three scores of 1 and a single 3 both make 3, but only the single
  // 3 is urgent.
  for (int b = 0; b < kNews2BlockCount; ++b)
    if (News2OptionScore(c, News2BlockId(b)) == 3) return 1;
  return 0;
}

// The order of the tests matters. A total of 3 made of three 1s is Low, while a single 3 is Low-
// Medium with hourly monitoring. From 5 up the flag no longer counts: 5 and 6 are Medium, 7 and
// over High.
News2Band News2BandFor(int total, int urgent) {
  if (total == 0) return {"Low", kLowResponse, "Every 12 hours", false};
  if (total <= 4 && urgent == 0) return {"Low", kLowResponse, "Every 4-6 hours", false};
  if (total <= 4)
    return {"Low- Medium",
            "Urgent review by a ward-based doctor, to decide change in frequency of clinical monitoring or "
            "escalation of care",
            "Every 1 hour", false};
  if (total <= 6)
    return {"Medium",
            "Urgent review by a ward-based doctor or acute team nurse, to decide if critical care team assessment is "
            "needed",
            "Every 1 hour", true};
  return {"High",
          "Emergency assessment by a clinical team or critical care team and usually transfer to higher level of care",
          "Continuous monitoring", true};
}

std::string SaveNews2Body(const News2Choices& c, long long mcid, const std::string& completedBy, bool startIntensive) {
  auto code = [&](News2BlockId b) { return std::to_string(News2OptionCode(b, c.option[b])); };
  auto score = [&](News2BlockId b) { return std::to_string(News2OptionScore(c, b)); };
  // Total and flag are worked out again from the choices, so they agree with the block scores
  // posted beside them.
  return "MCID=" + std::to_string(mcid) + "&OverallScore=" + std::to_string(News2Total(c)) +
         "&AnyUrgent=" + std::to_string(News2Urgent(c)) + "&RespOption=" + code(kNews2Resp) +
         "&RespScore=" + score(kNews2Resp) + "&HypFail=" + std::to_string(c.hypercapnic) +
         "&SPOOption=" + code(kNews2Spo) + "&SPOScore=" + score(kNews2Spo) + "&RoomOption=" + code(kNews2Room) +
         "&RoomScore=" + score(kNews2Room) + "&TempOption=" + code(kNews2Temp) + "&TempScore=" + score(kNews2Temp) +
         "&PressureOption=" + code(kNews2Pressure) + "&PressureScore=" + score(kNews2Pressure) +
         "&PulseOption=" + code(kNews2Pulse) + "&PulseScore=" + score(kNews2Pulse) +
         "&ConciousOption=" + code(kNews2Conscious) + "&ConciousScore=" + score(kNews2Conscious) +
         "&CompletedBy=" + completedBy + "&StartIntensive=" + (startIntensive ? "1" : "0");
}

}  // namespace scores
