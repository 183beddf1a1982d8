#pragma once
// The early warning score: seven observations, each chosen from a fixed set
// of ranges (oxygen saturation on one of two scales, the second for
// residents with hypercapnic respiratory failure), the total with its risk
// band, response and monitoring advice, and the record the server keeps.
// Rules only; nothing here draws.
#include <array>
#include <string>
#include <vector>

namespace scores {

struct News2Option {
  const char* text;
  int score;  // 0 to 3
};

struct News2Block {
  const char* heading;
  const char* subheading;  // only the saturation block has one
  std::vector<News2Option> options;
  int defaultOption;  // from 0
};

// The scored blocks, in the order the screen shows them.
enum News2BlockId {
  kNews2Resp,
  kNews2Spo,
  kNews2Room,
  kNews2Temp,
  kNews2Pressure,
  kNews2Pulse,
  kNews2Conscious,
  kNews2BlockCount
};

// A scored block; the saturation block follows the hypercapnic setting
// (0: the usual scale, 1: the scale for hypercapnic respiratory failure).
const News2Block& News2Scale(News2BlockId block, int hypercapnic);
inline constexpr const char* kNews2HypercapnicHeading = "Hypercapnic respiratory failure";

// The code the server knows an option by: the option's place among the
// items of its block, the heading being item 1 (and the saturation block's
// sub-heading item 2), each option preceded by its own text item.
int News2OptionCode(News2BlockId block, int option);

struct News2Choices {
  int hypercapnic = 0;
  std::array<int, kNews2BlockCount> option{};  // from 0, within the block's scale
};
// Every block at its default, hypercapnic setting 0.
News2Choices News2Defaults();
// Changes the hypercapnic setting: only the saturation choice goes back to
// the new scale's default; every other choice stays.
void SetNews2Hypercapnic(News2Choices& choices, int hypercapnic);

int News2OptionScore(const News2Choices& choices, News2BlockId block);
int News2Total(const News2Choices& choices);
// 1 when any one observation scores 3.
int News2Urgent(const News2Choices& choices);

struct News2Band {
  std::string band, response, monitoring;
  bool startIntensive = false;  // the intensive care switch's default
};
News2Band News2BandFor(int total, int urgent);

// The screen's fields of the save, in the server's order.
std::string SaveNews2Body(const News2Choices& choices, long long mcid, const std::string& completedBy,
                          bool startIntensive);

}  // namespace scores
