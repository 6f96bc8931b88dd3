/*
 * Writes small property lists into a scratch folder and reads them back through PlistFiles, which
 * gives either every key with its value or nothing at all.
 */
#include "platform/sdl/assets.h"
#include "platform/sdl/fixture.h"

namespace platform {
namespace {

using PlistTest = AssetsTest;

TEST_F(PlistTest, ReadsEachKeyWithTheTextOfItsValue) {
  assets.write("stars.plist", R"(<?xml version="1.0"?>
    <plist version="1.0"><dict>
      <key>rate</key> <!-- a second --> <real>2.5</real>
      <key>pictures</key><string>a.png b.png</string>
    </dict></plist>)");
  // The values stay text, so 2.5 is compared as a string; the comment between key and value is
  // skipped.
  EXPECT_EQ(PlistFiles(assets.path()).readProperties("stars.plist"),
            (engine::Properties{{"rate", "2.5"}, {"pictures", "a.png b.png"}}));
}

TEST_F(PlistTest, RefusesWhatIsNoPropertyList) {
  PlistFiles files(assets.path());
  EXPECT_FALSE(files.readProperties("absent.plist"));
  // The last three are cut short, lack a value, and have a key where a value belongs.
  for (const char* text : {"", "words", "<svg/>", "<plist><dict><key>rate</key><real>2",
                           "<plist><dict><key>rate</key></dict></plist>",
                           "<plist><dict><key>rate</key><key>life</key><real>1</real></dict></plist>"}) {
    assets.write("bad.plist", text);
    EXPECT_FALSE(files.readProperties("bad.plist")) << text;
  }
}

}  // namespace
}  // namespace platform
