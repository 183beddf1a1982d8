// The video reply of a care note is opened only once every field of it has
// passed its check: the stream and viewer are web addresses, the file and id
// carry nothing that could reach another file or another query field.
#include "core/link/note_video.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(NoteVideo, OnlyACheckedReplyNamesAVideoAndItsViewerAddress) {
  auto video = NoteVideoOf("SUCCESS;https://h/s.ashx?VideoID=5;abc.mp4;5;https://h/Viewer.aspx");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->stream, "https://h/s.ashx?VideoID=5");
  EXPECT_EQ(ViewerAddress(*video, "99"),
            "https://h/Viewer.aspx?VideoURL=abc.mp4&VideoType=Client&ViewingStamp=99&VideoID=5");

  for (const char* bad : {
           "SUCCESS;https://h/s;abc.mp4;5;javascript:alert(1)",  // viewer not a web address
           "SUCCESS;file:///etc;abc.mp4;5;https://h/v",          // stream not a web address
           "SUCCESS;https://h/s;../x.mp4;5;https://h/v",         // file climbs out
           "SUCCESS;https://h/s;abc.mp4;5/../1;https://h/v",     // id with a path
           "SUCCESS;https://h/s;abc.mp4;5&x=1;https://h/v",      // id adds a query field
           "SUCCESS;https://h/a b;abc.mp4;5;https://h/v",        // blank inside an address
           "SUCCESS",                                            // nothing named
           "No video",
           // The home's word denied, or quoted by a server's error page.
           "UNSUCCESSFUL;https://h/s;abc.mp4;5;https://h/v",
           "<html><body>SUCCESS;https://h/s;abc.mp4;5;https://h/v</body></html>",
       })
    EXPECT_FALSE(NoteVideoOf(bad)) << bad;
}

}  // namespace
}  // namespace core
