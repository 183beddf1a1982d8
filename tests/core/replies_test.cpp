/*
 * Checks how the text of a reply becomes rows, numbers, a verdict on success or failure, and an
 * alert, and how the pairs of a request are written out. Most tests run a table of texts through
 * one function and stream the text into the failure message, so a broken case names itself.
 * LoadDataSet does the cutting and decoding and returns false for a reply that it refuses, leaving
 * the caller's rows alone. Dialogs stay on the stage between calls, so a test that looks for a new
 * one calls ClearDialogs first.
 */
#include "core/toolkit/replies.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/link/builders.h"
#include "core/toolkit/alerts.h"
#include "platform/display.h"

namespace core {
namespace {

// Whether an object or anything in it shows the words.
bool ContainsText(const platform::DisplayObject& object, const std::string& words) {
  // An object's own text is tried before its children's, and the match is a case-sensitive
  // substring.
  if (object.Text().find(words) != std::string::npos) return true;
  for (int i = 0; i < object.NumChildren(); ++i)
    if (ContainsText(object.Child(i), words)) return true;
  return false;
}

TEST(Replies, SplitKeepsInnerAndLeadingEmptiesButNoTrailingOne) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a|b", {"a", "b"}}, {"a|", {"a"}}, {"a||b", {"a", "", "b"}}, {"|a", {"", "a"}},
      {"a||", {"a", ""}},  {"", {}},      {"abc", {"abc"}},
  };
  for (const auto& c : cases) {
    // Just the last empty piece is dropped: "a||" cuts into "a", "" and "" and keeps two, while ""
    // is a single empty piece and keeps none.
    EXPECT_EQ(split(c.text, "|"), c.pieces) << c.text;
    // A data set cuts its rows the same way.
    Rows rows;
    // No text here holds "~", so a row is one field and row[1] below is the whole row.
    ASSERT_TRUE(LoadDataSet({.response = c.text}, rows, {.rowSeparator = "|", .columnSeparator = "~"}));
    std::vector<std::string> firstFields;
    for (const auto& row : rows) firstFields.push_back(row[1]);
    EXPECT_EQ(firstFields, c.pieces) << c.text;
  }
  // In UTF-8 "Æ" takes two bytes, so the separator has to be matched as a whole string and not by
  // one char.
  EXPECT_EQ(split("xÆyÆ", "Æ"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(trim(" \t two words \r\n"), "two words");
  EXPECT_EQ(trim("   "), "");
}

TEST(Replies, RowsAndFieldsCountFromOneAndMissingOnesReadEmpty) {
  Rows rows;
  // With no separators given, "Æ" parts the rows and "ç" the fields.
  ASSERT_TRUE(LoadDataSet({.response = "1çAnnÆ2çBobçç"}, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][2], "Ann");
  EXPECT_EQ(rows[2].size(), 3u);  // two at the end add one empty field
  EXPECT_EQ(rows[2][3], "");
  EXPECT_EQ(rows[9][4], "");  // out of range is empty, never a crash
  EXPECT_EQ(rows[1].Int(1), 1);
  // "Ann" is no number, so the second argument comes back.
  EXPECT_EQ(rows[1].Number(2, -1), -1);
}

TEST(Replies, AnIntegerBeyondTheRangeOfLongLongReadsAsTheFallback) {
  // Found by fuzzing: a status field of twenty digits was cast out of range.
  Rows rows;
  ASSERT_TRUE(LoadDataSet({.response = "99999999999999999999ç-9223372036854775808ç9223372036854775807ç-7.9"}, rows));
  EXPECT_EQ(rows[1].Int(1, -1), -1);
  // A double can hold twenty digits, so Number still answers where Int has to fall back.
  EXPECT_EQ(rows[1].Number(1), 1e20);
  // The lowest long long is -2^63, which a double holds exactly, so this bound is inside the range
  // although the upper one is not.
  EXPECT_EQ(rows[1].Int(2, -1), std::numeric_limits<long long>::min());
  // The nearest double to the largest long long is 2^63 itself: beyond.
  EXPECT_EQ(rows[1].Int(3, -1), -1);
  // The fraction is cut towards zero, giving -7 and not -8. ReadNumber<long long> is stricter and
  // refuses "2.5" altogether.
  EXPECT_EQ(rows[1].Int(4, 0), -7);
}

TEST(Replies, ANumberIsReadWholeOrNotAtAllAndNeverThrows) {
  // One text with the result expected for each of three types; nullopt means that the text is
  // refused for that type.
  struct Case {
    const char* text;
    std::optional<long long> whole;
    std::optional<int> small;
    std::optional<double> real;
  };
  const Case cases[] = {
      {"42", 42, 42, 42},
      {" -7\r\n", -7, -7, -7},
      {"+5", 5, 5, 5},
      {"007", 7, 7, 7},
      {"12345678901234567890", std::nullopt, std::nullopt, 12345678901234567890.0},
      {"9223372036854775807", std::numeric_limits<long long>::max(), std::nullopt, 9223372036854775807.0},
      {"3000000000", 3000000000, std::nullopt, 3e9},
      {"2.5", std::nullopt, std::nullopt, 2.5},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"  ", std::nullopt, std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt, std::nullopt},
      {"+-3", std::nullopt, std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt, std::nullopt},
      {"0x1A", std::nullopt, std::nullopt, std::nullopt},
      {"five", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber<long long>(c.text), c.whole) << c.text;
    // The range is that of the type asked for: 3000000000 fits a long long but is above the
    // 2147483647 of a 32-bit int, so here it is refused and not wrapped.
    EXPECT_EQ(ReadNumber<int>(c.text), c.small) << c.text;
    EXPECT_EQ(ReadNumber<double>(c.text), c.real) << c.text;
  }
  // A negative text is refused for an unsigned type, where a plain conversion would wrap round to
  // a huge value.
  EXPECT_EQ(ReadNumber<unsigned>("-1"), std::nullopt);
  EXPECT_EQ(ReadNumber<size_t>("18"), 18u);
}

TEST(Replies, EntitiesThenPercentEscapesAreDecodedInOrder) {
  Rows rows;
  // "cramp;"-like words keep their letters: only "amp;" after "&" goes.
  ASSERT_TRUE(LoadDataSet({.response = "a&amp;b|x&amp;amp;y|&amp;gt;|examp;le|c&#x0D;d|1+1%3d2|%2526amp;"}, rows,
                          {.rowSeparator = "|", .columnSeparator = "~"}));
  std::vector<std::string> got;
  for (const auto& r : rows) got.push_back(r[1]);
  // "&amp;gt;" first becomes "&gt;" and then ">", and the doubled "amp;" collapses to one "&".
  // Percent escapes are undone once: "%2526amp;" gives "%26amp;", and the new "%26" is not decoded
  // again.
  EXPECT_EQ(got, (std::vector<std::string>{"a&b", "x&y", ">", "examp;le", "c\rd", "1+1=2", "%26amp;"}));
  // A reply with no "&" has its escapes undone alone; an entity that they
  // make stays as it came.
  EXPECT_EQ(DecodeReply("1+1%3d2|%26amp;|%2|x%"), "1+1=2|&amp;|%2|x%");
}

TEST(Replies, FailuresAndInactiveAccountsAlertAndKeepTheRows) {
  Rows rows;
  // Two rows are put in first, so that the size checks below can tell rows kept from rows replaced
  // or cleared.
  LoadDataSet({.response = "oldÆrows"}, rows);
  // "Timed out" would make one good row if it were cut, so the error flag has to be looked at
  // before the text.
  EXPECT_FALSE(LoadDataSet({.isError = true, .response = "Timed out"}, rows));
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_FALSE(LoadDataSet({.response = "Error: User Not Active here"}, rows));
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_TRUE(IsAccountRefused("Error: User Not Active here"));
  EXPECT_FALSE(IsAccountRefused("User Active"));
  // A server's error page, whatever it holds, is no rows.
  for (const char* page : {"<html><body><h1>Server Error</h1></body></html>", "<!DOCTYPE html>\r\n<HTML>aÆbçc</HTML>",
                           "  <Html>Incident Analysis</Html>"}) {
    // A dialog left by an earlier refusal would satisfy the ShownDialog check for this page.
    ClearDialogs();
    EXPECT_FALSE(LoadDataSet({.response = page}, rows)) << page;
    EXPECT_EQ(rows.size(), 2u) << page;
    EXPECT_TRUE(ShownDialog()) << page;
  }
  ClearDialogs();
  // With keep the new rows go after the two old ones, so "three" is row 3.
  EXPECT_TRUE(LoadDataSet({.response = "threeÆfour"}, rows, {.keep = true}));
  EXPECT_EQ(rows[3][1], "three");
  // An empty reply is a good answer with no rows: the call succeeds and, without keep, the old
  // rows go.
  EXPECT_TRUE(LoadDataSet({.response = ""}, rows));
  EXPECT_TRUE(rows.empty());
}

TEST(Replies, AReplyThatSaysFailInAnyCaseIsAFailure) {
  for (const char* failed : {"FAILED", "Failed - the code is not registered", "save failed", "fAiL"})
    EXPECT_TRUE(SaysFailure(failed)) << failed;
  // The four letters must stand together, so "Fai" and "fa il" are no failure, and neither is an
  // empty reply.
  for (const char* done : {"", "COMPLETED", "Success", "Fai", "fa il", "Message Sent"})
    EXPECT_FALSE(SaysFailure(done)) << done;
}

// The page holds both SUCCESS and COMPLETED, so a judgement that merely searched for the word
// would take it for a save.
constexpr const char* kErrorPage =
    "<!DOCTYPE html>\r\n<html><head><title>Runtime Error</title></head><body><h1>Server Error in '/Tendwick' "
    "Application.</h1><p>SaveRecord: SUCCESS COMPLETED</p></body></html>";

TEST(Replies, ASuccessWordCountsOnlyWhereNothingDeniesIt) {
  // A reply, the exact word that the caller waits for, and whether the two together count as
  // saved.
  struct Case {
    std::string reply;
    std::string word;
    bool saved;
  };
  const Case cases[] = {
      // What the home answers when it has saved.
      {"SUCCESS", "SUCCESS", true},
      {"SUCCESS;4711", "SUCCESS", true},
      {"SUCCESSç", "SUCCESS", true},
      {"Completed", "Completed", true},
      {"COMPLETED;REF-2231;", "COMPLETED", true},
      {"COMPLETED OK", "COMPLETED OK", true},
      {"Success", "Success", true},
      {"SaveOK", "SaveOK", true},
      {"Device Registered", "Device Registered", true},
      {"Records saved, not one lost: SUCCESS", "SUCCESS", true},
      {"NOT SAVED. Retried: SUCCESS", "SUCCESS", true},
      {"SUCCESS - nothing else to do", "SUCCESS", true},
      // The word written otherwise than asked for is not the home's word.
      {"success", "SUCCESS", false},
      {"", "SUCCESS", false},
      {"SUCCESS", "", false},
      // Refusals that hold it.
      {"UNSUCCESSFUL", "SUCCESS", false},
      {"Save UnSUCCESSFUL", "SUCCESS", false},
      {"Save NOT SUCCESSFUL: database timeout", "SUCCESS", false},
      {"not SUCCESS", "SUCCESS", false},
      {"Record was NOT COMPLETED", "COMPLETED", false},
      {"The task has not been COMPLETED", "COMPLETED", false},
      {"Task INCOMPLETED", "COMPLETED", false},
      {"NO SUCCESS", "SUCCESS", false},
      {"Never Completed", "Completed", false},
      {"Couldn't save, SaveOK missing", "SaveOK", true},
      {"Couldn't SaveOK", "SaveOK", false},
      {"Cannot report SUCCESS", "SUCCESS", false},
      {"Device NOT Registered", "Device Registered", false},
      {kErrorPage, "SUCCESS", false},
      {"<HTML><BODY>COMPLETED</BODY></HTML>", "COMPLETED", false},
  };
  // In these cases a denial counts when it is joined to the front of the word, as in
  // "UNSUCCESSFUL", or comes before it with no comma, stop or colon between. So "Couldn't save,
  // SaveOK missing" passes and "Couldn't SaveOK" does not. "Device NOT Registered" fails because
  // the words asked for are not there in one piece.
  for (const auto& c : cases) EXPECT_EQ(SaysSuccess(c.reply, c.word), c.saved) << c.reply << " / " << c.word;
  // Each word of a list is judged by itself, and one that is not denied is enough: SUCCESS fails
  // here, COMPLETED carries it.
  EXPECT_TRUE(SaysSuccess("UNSUCCESSFUL, then COMPLETED", std::vector<std::string>{"SUCCESS", "COMPLETED"}));
  EXPECT_FALSE(SaysSuccess("Save NOT SUCCESSFUL", std::vector<std::string>{"SUCCESS", "COMPLETED"}));
}

TEST(Replies, ADeniedSuccessOrAnErrorPageIsAFailureOfASaveWithoutItsOwnWord) {
  for (const char* failed :
       {"UNSUCCESSFUL", "Save NOT SUCCESSFUL: database timeout", "Unsuccessful", "not saved", "Record INCOMPLETE",
        "The entry was not completed", "Records weren't saved", kErrorPage, "<html><body>Server Error</body></html>"})
    EXPECT_TRUE(SaysFailure(failed)) << failed;
  // A "no" or "nothing" that does not deny the success word leaves the reply good, as in "Saved,
  // no errors".
  for (const char* done : {"SUCCESS", "Saved", "Records saved", "Completed", "4711", "Message Sent",
                           "Success: nothing was lost", "Saved, no errors"})
    EXPECT_FALSE(SaysFailure(done)) << done;
  EXPECT_TRUE(IsWebPage(kErrorPage));
  EXPECT_TRUE(IsWebPage("  <Html>"));
  // Markup after other text does not make a page; the tag has to open the reply, with at most
  // blanks before it.
  EXPECT_FALSE(IsWebPage("SUCCESS <b>"));
}

// A save whose success has no word of its own takes only a reply that says
// something, and nothing of failure, as done; every other reply gets an alert.
TEST(Replies, ASaveWithoutItsOwnWordNeedsAReplyThatSaysSomething) {
  struct Case {
    NetworkResponseEvent reply;
    bool taken;
    std::string alert;  // a word of the alert shown, when not taken
  };
  const Case cases[] = {
      {{.response = "4711"}, true, ""},
      {{.response = "Message Sent"}, true, ""},
      {{.response = ""}, false, "Not Changed"},
      {{.response = " \r\n\t"}, false, "Not Changed"},
      {{.response = "FAILED"}, false, "Not Changed"},
      {{.response = kErrorPage}, false, "Not Changed"},
      {{.response = "User Not Active"}, false, "Account Not Active"},
      {{.isError = true, .response = "dropped"}, false, "Network Connection Error"},
      {{.isError = true, .response = "dropped", .notSaved = true}, false, "Not Saved"},
  };
  for (const auto& c : cases) {
    ClearDialogs();
    // The two texts passed are used for ordinary refusals alone: a refused account and a lost
    // connection bring alerts of their own, and notSaved turns the latter into "Not Saved".
    EXPECT_EQ(SaveTaken(c.reply, "Not Changed", "The entry was not changed."), c.taken) << c.reply.response;
    platform::DisplayObject dialog = ShownDialog();
    EXPECT_EQ(bool(dialog), !c.taken) << c.reply.response;
    if (!c.taken) {
      // The dialog is tested first, so that ContainsText does not walk an object that is not
      // there.
      EXPECT_TRUE(dialog && ContainsText(dialog, c.alert)) << c.reply.response << " has no \"" << c.alert << "\"";
    }
  }
  // The last case leaves its alert up, and the next test should not find it.
  ClearDialogs();
}

TEST(Replies, ListDatasetsAndValueLists) {
  // Without the flag the pieces are numbered from one, so the second row is "2", "second".
  Rows numbered = GetListDatasetFromResponse("first|second");
  EXPECT_EQ(numbered[2][1], "2");
  EXPECT_EQ(numbered[2][2], "second");
  Rows source = GetListDatasetFromResponse("Type¬1¬Fall|Place¬9¬Lounge|Type¬2¬Trip", true);
  Rows target;
  // Rows whose first field is "Type" are copied without that field, after the extra row: "0
  // Choose", "1 Fall", "2 Trip". The Place row stays behind.
  TransferList("Type", target, source, Rows({Row({"0", "Choose"})}));
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[1][2], "Choose");
  EXPECT_EQ(target[3][2], "Trip");
  Rows twice({Row({"5", "first"}), Row({"5", "second"})});
  // When a key occurs twice the later row wins.
  EXPECT_EQ(GetListItem(twice, "5"), "second");
  // "V" asks for the key itself in place of its text.
  EXPECT_EQ(GetListItem(twice, "5", "V"), "5");
  EXPECT_EQ(GetListItem(twice, "6"), "");
}

TEST(Builders, PairsAreEscapedAndEmptiesFollowTheFlag) {
  NetworkParamsBuilder plain;
  // A pair with an empty name is dropped, and so is a missing value, unless the builder was made
  // with true as below.
  plain.Append("Name", "a b&c").Append("", "x").Append("Missing", platform::Value()).Append("N", 3);
  EXPECT_EQ(plain.postString(), "Name=a%20b%26c&N=3");
  NetworkParamsBuilder nil(true);
  nil.Append("Missing", platform::Value());
  EXPECT_EQ(nil.postString(), "Missing=");
}

}  // namespace
}  // namespace core
