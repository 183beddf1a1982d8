// The demo home's first commands, its site directory and its media pages,
// as the client meets them on the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/home.h"
#include "demo/reply.h"
#include "tests/demo/wire.h"

namespace demo {
namespace {

constexpr const char* kStartupSettings =
    "UsePicturesMobile;PinLength;Multiselect;ResidentsPlural;ResidentsNoun;PreciseBulkMonitoring;SiteGUID;"
    "CareWording;ShowProposeChanges;KeyringReset;Cloud_SCF_On";

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { home.Start(); }

  Home home;
  Wire wire{home};
};

TEST_F(CommandsTest, StartupCommandsAnswerAsTheClientReadsThem) {
  struct Case {
    std::string command;
    std::vector<std::string> params;
    std::string device;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"CheckMobileVersion", {"1.09", "Android"}, "Lounge Tablet", "Version OK"},
      {"CheckMobileVersion", {"1.07", "iPhone OS"}, "Lounge Tablet", "Need Upgrade"},
      {"CheckMobileVersion", {"1.02", "Win"}, "Lounge Tablet", "Force Upgrade"},
      {"GetSystemSetting",
       {kStartupSettings},
       "Lounge Tablet",
       "1Æ4Æ1ÆResidentsÆResidentÆ0Æ6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14ÆCareÆ1Æ0Æ0"},
      // Values come in the order asked; an unknown or secret name gives "".
      {"GetSystemSetting", {"CareWording;NoSuchSetting;OverridePassword;PinLength"}, "Lounge Tablet", "CareÆÆÆ4"},
      {"CheckDeviceEnabled", {}, "Lounge Tablet", "DeviceOK"},
      {"CheckDeviceEnabled", {}, "Old Lounge Tablet", "NotActive"},
      {"CheckDeviceEnabled", {}, "A Stranger's Phone", "NotActive"},
      {"GetOverridePassword", {"OverridePassword"}, "Lounge Tablet", "Holly-Override-7342çÆ"},
      {"GetOverridePassword", {"PinLength"}, "Lounge Tablet", ""},
  };
  for (const Case& c : cases) {
    Wire device(home, c.device);
    EXPECT_EQ(device.Reply(c.command, c.params), c.reply) << c.command << " " << c.device;
  }
  EXPECT_TRUE(home.UnknownCommands().empty());
}

TEST_F(CommandsTest, ParametersReachSqlAsValuesNotAsStatements) {
  // A setting name that would widen the query if it were pasted into it.
  EXPECT_EQ(wire.Reply("GetSystemSetting", {"PinLength;x' OR '1'='1;CareWording"}), "4ÆÆCare");

  home.Query("INSERT INTO Device (Name, Active, RegisteredOn) VALUES (?1, 1, date('now'))",
             {"Zoë's Tablet & \"Co\" +1"});
  EXPECT_EQ(Wire(home, "Zoë's Tablet & \"Co\" +1").Reply("CheckDeviceEnabled"), "DeviceOK");
  EXPECT_EQ(Wire(home, "Zoë's Tablet").Reply("CheckDeviceEnabled"), "NotActive");
}

TEST_F(CommandsTest, SupportIssueIsStoredExactlyWithItsReference) {
  const std::string comments = "Robert'); DROP TABLE SupportIssue;-- & \"quoted\" Zoë 1+1=2 ✓\r\n" +
                               std::string(20000, 'x');  // longer than a small form limit
  auto result = wire.Save("LogSupportIssue", {{"IssueTitle", "Runtime Error - Tendwick Mobile"},
                                              {"Comments", comments},
                                              {"StaffID", "101"},
                                              {"Version", "1.09"},
                                              {"PreviousScreen", "httpwork"}});
  ASSERT_TRUE(result);
  std::vector<std::string> fields = Split(result->body, sep::kField);
  ASSERT_EQ(fields.size(), 2u) << result->body;
  EXPECT_EQ(fields[0], "COMPLETED");

  Rows rows = home.Query(
      "SELECT Title, Comments, StaffID, Version, PreviousScreen, SiteCode, DeviceName FROM SupportIssue "
      "WHERE Reference = ?1",
      {fields[1]});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0],
            (Row{"Runtime Error - Tendwick Mobile", comments, "101", "1.09", "httpwork", "SIT-DEMO", "Lounge Tablet"}));

  auto second = wire.Save("LogSupportIssue", {{"IssueTitle", "Again"}});
  ASSERT_TRUE(second);
  EXPECT_NE(second->body, result->body);
}

TEST_F(CommandsTest, VerifyUserVerifiesTheCodeTypedNotTheHomeAPairedDeviceKnew) {
  const std::string guid = home.Query("SELECT SiteGUID FROM Site WHERE SiteID = 1").at(0).at(0);
  struct Case {
    std::string code, reply;
  };
  const std::vector<Case> cases = {{home.SiteCode(), "Valid Site Code"},
                                   {"BUSHOLLYGRP1", "Business"},
                                   {guid, "Failed - the code " + guid + " is not registered with this server"}};
  for (const auto& c : cases) {
    auto result = wire.http().Post("/Tendwick/twSave2.aspx?Command=VerifyUser",
                                   "SiteCode=" + c.code + "&DeviceName=Device1&SystemCode=TWLau",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(result) << c.code;
    EXPECT_EQ(result->body, c.reply) << c.code;
  }
}

TEST_F(CommandsTest, DirectoryResolvesSiteAndOneTimeCodesToTheHomesHttpsAddress) {
  const std::string port = std::to_string(home.HttpsPort());
  struct Case {
    std::string code;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"SIT-DEMO", "127.0.0.1;" + port + ";SIT-DEMO;Hollybrook House;;127.0.0.1;" + port},
      {"sit-demo", "127.0.0.1;" + port + ";SIT-DEMO;Hollybrook House;;127.0.0.1;" + port},
      {"ONE-DEMO-4821", "127.0.0.1;" + port + ";SIT-DEMO;Hollybrook House;;127.0.0.1;" + port},
      {"ONE-DEMO-1177", "FAILED"},  // already used
      {"ONE-DEMO-0930", "FAILED"},  // expired
      {"SIT-NOWHERE", "FAILED"},
      {"", "FAILED"},
  };
  auto https = wire.Https();
  for (const Case& c : cases) {
    auto result = https->Post("/Director/directme.aspx", "UserCode=" + EscapeLikeClient(c.code),
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(result) << c.code;
    EXPECT_EQ(result->body, c.reply) << c.code;
  }
  EXPECT_EQ(home.RequestsFor("directme.aspx").size(), cases.size());
}

TEST_F(CommandsTest, UploadedPicturesAreShownAgain) {
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string("\0picture\0", 9) + "\xff\xd9";
  auto upload = wire.http().Post(
      "/Tendwick/twSaveImage.aspx?SysID=SIT-DEMO&DevCode=Lounge%20Tablet&SysCode=&CompressionRate=1"
      "&ImageType=ResPic&ImageID=7&StaffIndex=101",
      jpeg, "image/jpeg");
  ASSERT_TRUE(upload);
  std::string id = upload->body;
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(home.Query("SELECT ImageType, ImageID, StaffIndex FROM Picture WHERE PictureID = ?1", {id}),
            (Rows{{"ResPic", "7", "101"}}));

  // A resident's picture is uploaded as "ResPic" and shown as "Resident".
  auto shown = wire.http().Get(
      "/Tendwick/ShowImage.ashx?UCode=SIT-DEMO&DevCode=Lounge%20Tablet&SysCode=&ImageType=Resident&ImageID=7"
      "&StaffID=1");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->status, 200);
  EXPECT_EQ(shown->body, jpeg);
  EXPECT_EQ(shown->get_header_value("Content-Type"), "image/jpeg");

  auto missing =
      wire.http().Get("/Tendwick/ShowImage.ashx?UCode=SIT-DEMO&DevCode=Lounge%20Tablet&ImageType=Resident&ImageID=8");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);

  auto empty = wire.http().Post(
      "/Tendwick/twSaveImage.aspx?SysID=SIT-DEMO&DevCode=Lounge%20Tablet&ImageType=Note&ImageID=1", "", "image/jpeg");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->status, 400);
}

TEST_F(CommandsTest, FaceCheckJudgesTheSignInPictureOfThePerson) {
  auto check = [&](const std::string& staff, const std::string& image) {
    auto result = wire.http().Get(("/Tendwick/twFaceCheck.aspx?UCode=SIT-DEMO&DevCode=Lounge%20Tablet&SysCode="
                                   "&StaffID=" +
                                   staff + "&ImageID=" + image + "&Direction=SignIn")
                                      .c_str());
    return result ? result->body : "<failed>";
  };
  auto upload = [&](const std::string& type, const std::string& staff) {
    auto result =
        wire.http().Post(("/Tendwick/twSaveImage.aspx?SysID=SIT-DEMO&DevCode=Lounge%20Tablet&ImageType=" + type +
                          "&ImageID=" + (type == "StaPic" ? staff : "1") + "&StaffIndex=" + staff)
                             .c_str(),
                         "jpeg", "image/jpeg");
    return result ? result->body : "";
  };
  std::string amy = upload("LoginBio", "101");
  EXPECT_EQ(check("101", amy), "No Staff File Image");
  upload("StaPic", "101");
  EXPECT_EQ(check("101", amy), "95");
  upload("StaPic", "102");
  EXPECT_EQ(check("102", amy), "0");  // Amy's photo is not Daniel's
}

TEST_F(CommandsTest, VideoUploadIsStored) {
  auto result =
      wire.http().Post("/Tendwick/twSaveVideo.aspx?VideoID=12&FileType=mp4&GuidStore=abc-1", "video", "video/mp4");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "Completed");
  EXPECT_EQ(home.Query("SELECT VideoID, FileType, GuidStore, Bytes FROM Video"),
            (Rows{{"12", "mp4", "abc-1", "video"}}));
}

}  // namespace
}  // namespace demo
