// A script author's own Lua in the program: the README's example is the file it
// names, and packed as the main bundle of a copy of `tolvik` it draws its sprite
// and its label; with the demo's Agent.lua every Lua error shows its text and its
// stack in the log, and only a failed entry script fails the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

TEST(OwnLuaRunTest, TheReadmeQuotesTheHelloExample) {
  const std::string readme = readSource("README.md");
  const size_t section = readme.find("## Writing your own Lua");
  ASSERT_NE(section, std::string::npos);
  const std::string open = "```lua\n";
  const size_t begin = readme.find(open, section);
  ASSERT_NE(begin, std::string::npos);
  const size_t end = readme.find("```", begin + open.size());
  ASSERT_NE(end, std::string::npos);
  const std::string example = readSource("demo/examples/hello/Main.lua");
  ASSERT_FALSE(example.empty());
  EXPECT_EQ(readme.substr(begin + open.size(), end - begin - open.size()), example);
}

TEST(OwnLuaRunTest, TheHelloExampleDrawsItsSpriteAndLabel) {
  EntryScripts scripts;
  scripts.main = readSource("demo/examples/hello/Main.lua");
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;

  // The sheet (red, green and blue 48-point squares, 152 wide) centred on the
  // screen; a design point is a pixel headless.
  const int cx = shot.width() / 2, cy = shot.height() / 2;
  EXPECT_TRUE(colourNear(shot.at(cx - 52, cy), 255, 0, 0, 8)) << "red square";
  EXPECT_TRUE(colourNear(shot.at(cx, cy), 0, 255, 0, 8)) << "green square";
  EXPECT_TRUE(colourNear(shot.at(cx + 52, cy), 0, 0, 255, 8)) << "blue square";
  // 40-point white text centred 100 points above it.
  int ink = 0;
  for (int y = cy - 125; y < cy - 75; ++y) {
    for (int x = cx - 200; x < cx + 200; ++x) ink += shot.whiteAt(x, y);
  }
  EXPECT_GE(ink, 300) << "the label";
}

// A scene of its own, so the C++ fallback scene does not stand in.
const char kSceneStart[] =
    "local director = gx.Director:getInstance()\n"
    "local scene = gx.Scene:create()\n"
    "director:runWithScene(scene)\n";

TEST(OwnLuaRunTest, ErrorsShowInTheLogAndOnlyEntryScriptsFailTheRun) {
  struct Case {
    const char* where;
    std::string agentWork, codeRename, mainTail;  // agentWork: Agent's own work, when not the demo's
    const char* extra;
    int status;
  };
  const std::string demoCodeRename = EntryScripts().codeRename;
  const std::string demoAgentWork = "release_print(\"Agent ready\")";
  const Case cases[] = {
      {"Agent", "error('boom in Agent')", demoCodeRename, "", "", 1},
      {"CodeRename", "", "error('boom in CodeRename')\n", "", "", 1},
      {"Main", "", demoCodeRename, "error('boom in Main')\n", "", 1},
      {"a scheduled function", "", demoCodeRename,
       "local scheduler = director:getScheduler()\n"
       "local entry\n"
       "entry = scheduler:scheduleScriptFunc(function()\n"
       "  scheduler:unscheduleScriptEntry(entry)\n"
       "  error('boom in a scheduled function')\n"
       "end, 0, false)\n",
       "", 0},
      {"a CallFunc", "", demoCodeRename,
       "scene:runAction(gx.CallFunc:create(function() error('boom in a CallFunc') end))\n", "", 0},
      {"a click handler", "", demoCodeRename,
       "local panel = gxui.Layout:create()\n"
       "panel:setContentSize(director:getVisibleSize())\n"
       "panel:setTouchEnabled(true)\n"
       "panel:addClickEventListener(function() error('boom in a click handler') end)\n"
       "scene:addChild(panel)\n",
       "--tap 100,100@3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EntryScripts scripts;
    if (!c.agentWork.empty()) {
      const size_t work = scripts.agent.find(demoAgentWork);
      ASSERT_NE(work, std::string::npos);
      scripts.agent.replace(work, demoAgentWork.size(), c.agentWork);
    }
    scripts.codeRename = c.codeRename;
    scripts.main = kSceneStart + c.mainTail;
    const TempDir home;
    const RunResult run = runOwnLua(scripts, c.extra, home);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_EQ(countOf(run.output, std::string(": boom in ") + c.where), 1u) << run.output;
    EXPECT_NE(run.output.find("[LUA-print] LUA ERROR: stack traceback:"), std::string::npos) << run.output;
    const std::string failed = std::string("tolvik: entry module ") + c.where + " failed";
    EXPECT_EQ(countOf(run.output, failed), c.status == 1 ? 1u : 0u) << run.output;
    EXPECT_TRUE(Shot(home.path() + "shot.png").loaded()) << "the frames ran\n" << run.output;
  }
}

// What a Chinese game shows: a system-font label mixing Chinese, Latin and
// digits, and the demo sheet's green square glowing yellow. Every character has
// ink, and the glow's margin shows neither of the square's neighbours in the
// sheet (red on the left, blue on the right).
TEST(OwnLuaRunTest, AChineseLabelAndAGlowingSpriteDrawAsAPlayerSeesThem) {
  EntryScripts scripts;
  scripts.main = std::string(kSceneStart) +
                 "local size = director:getVisibleSize()\n"
                 "gx.SpriteFrameCache:getInstance():addSpriteFrames('images/demo_sheet.plist')\n"
                 "local sprite = gx.Sprite:createWithSpriteFrameName('demo_green.png')\n"
                 "sprite:setPosition({ x = size.width / 2, y = size.height / 2 })\n"
                 "sprite:setEffectOutGlow(8, { r = 255, g = 255, b = 0 }, 1)\n"
                 "scene:addChild(sprite)\n"
                 "local label = gx.Label:createWithSystemFont('金币x10 你好', 'Arial', 40)\n"
                 "label:setAnchorPoint({ x = 0, y = 0 })\n"
                 "label:setPosition({ x = 100, y = size.height / 2 + 100 })\n"
                 "scene:addChild(label)\n"
                 "local box = label:getContentSize()\n"
                 "release_print(string.format('label %d x %d', box.width, box.height))\n";
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
  int width = 0, height = 0;
  const size_t said = run.output.find("[LUA-print] label ");
  ASSERT_NE(said, std::string::npos) << run.output;
  ASSERT_EQ(std::sscanf(run.output.c_str() + said, "[LUA-print] label %d x %d", &width, &height), 2) << run.output;
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;

  // The Chinese characters are full width (40 pixels each): two at each end.
  const int top = shot.height() - (shot.height() / 2 + 100) - height;
  const int lefts[] = {100, 140, 100 + width - 80, 100 + width - 40};
  for (int left : lefts) {
    int ink = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + 40; ++x) ink += shot.whiteAt(x, y);
    EXPECT_GE(ink, 60) << "the character at " << left;
  }

  // The square spans 24 pixels each side of the centre.
  const int cx = shot.width() / 2, cy = shot.height() / 2;
  EXPECT_TRUE(colourNear(shot.at(cx, cy), 0, 255, 0, 8)) << "the square";
  for (int x : {cx - 24 - 3, cx + 24 + 2}) {
    const unsigned char* p = shot.at(x, cy);
    EXPECT_TRUE(p[0] > 40 && p[1] > 40 && p[2] < 40 && std::abs(p[0] - p[1]) < 30)
        << "yellow glow at " << x << ": " << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]);
  }
  for (int x : {cx - 24 - 6, cx + 24 + 6}) {
    const unsigned char* p = shot.at(x, cy);
    EXPECT_FALSE((p[0] > 150 && p[1] < 80) || (p[2] > 150 && p[1] < 80))
        << "a neighbouring frame at " << x << ": " << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]);
  }
}

TEST(OwnLuaRunTest, ThePolygonExampleDrawsItsPolygonWhereItsSequenceLeftIt) {
  EntryScripts scripts;
  scripts.main = readSource("demo/examples/polygon/Main.lua");
  ASSERT_FALSE(scripts.main.empty());
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
  EXPECT_EQ(countOf(run.output, "[LUA-print] polygon: moved"), 1u) << run.output;
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;

  // The yellow triangle 300 points left of the centre, its white border at its
  // base, and nothing left where it started.
  const int cx = shot.width() / 2 - 300, cy = shot.height() / 2;
  EXPECT_TRUE(colourNear(shot.at(cx, cy), 255, 204, 0, 8)) << "the fill";
  EXPECT_TRUE(shot.whiteAt(cx, cy + 80)) << "the border";
  EXPECT_TRUE(colourNear(shot.at(cx + 300, cy), 0, 0, 0, 8)) << "where it started";
}

// A file dropped into the demo's images (or fonts) is carried beside `tolvik` by
// the build, in its own sub-folder, while the picture packed into a container is not.
TEST(OwnLuaRunTest, APictureDroppedIntoTheDemoImagesIsFoundBesideTheProgram) {
  namespace fs = std::filesystem;
  const TempDir demo;
  fs::copy(std::string(TOLVIK_SOURCE_DIR) + "/demo/images", demo.path() + "images", fs::copy_options::recursive);
  fs::create_directories(demo.path() + "images/mine");
  fs::copy_file(demo.path() + "images/demo_sheet.png", demo.path() + "images/mine/dropped.png");
  const TempDir program;
  fs::copy_file(TOLVIK_PROGRAM, program.path() + "tolvik");
  fs::copy_file(fs::path(TOLVIK_APP_DIR) / "Info.plist", program.path() + "Info.plist");
  const std::string carry = std::string("'") + TOLVIK_CMAKE + "' -DFROM='" + demo.path() + "' -DTO='" + program.path() +
                            "' -DFOLDERS=images,fonts -DPACKED=images/demo.png -P '" TOLVIK_SOURCE_DIR
                            "/demo/CarryFiles.cmake'";
  ASSERT_EQ(runCommand(carry), 0) << carry;
  EXPECT_TRUE(fs::exists(program.path() + "images/mine/dropped.png"));
  EXPECT_FALSE(fs::exists(program.path() + "images/demo.png"));

  EntryScripts scripts;
  scripts.main = std::string(kSceneStart) +
                 "local sprite = gx.Sprite:create('images/mine/dropped.png')\n"
                 "release_print(sprite:getTexture():isDefaultTexture() and 'dropped: missing' or 'dropped: found')\n";
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home, program);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "[LUA-print] dropped: found"), 1u) << run.output;
}

// A scene written from the README's list of data files alone: a TTF config, a
// particle description, rich-text XML and a lit .obj model, each file beside the
// program where the build would carry it. Each draws where the script put it.
TEST(OwnLuaRunTest, TheDataFilesTheReadmeDescribesLoadAndDraw) {
  namespace fs = std::filesystem;
  const TempDir program;
  stageInto(program);
  fs::create_directories(program.path() + "fonts");
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", program.path() + "fonts/scene.ttf");
  // The demo sheet's middle is green: the particles' picture and the model's colour.
  fs::create_directories(program.path() + "particles");
  fs::copy_file(program.path() + "images/demo_sheet.png", program.path() + "particles/spark.png");
  fs::create_directories(program.path() + "models");
  fs::copy_file(program.path() + "images/demo_sheet.png", program.path() + "models/cube.png");

  std::string plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
  const std::pair<const char*, const char*> keys[] = {
      {"maxParticles", "600"}, {"duration", "-1"}, {"emitterType", "0"}, {"angle", "90"}, {"speed", "0"},
      {"particleLifespan", "1"}, {"startParticleSize", "40"}, {"finishParticleSize", "40"},
      {"startColorRed", "1"}, {"startColorGreen", "1"}, {"startColorBlue", "1"}, {"startColorAlpha", "1"},
      {"finishColorRed", "1"}, {"finishColorGreen", "1"}, {"finishColorBlue", "1"}, {"finishColorAlpha", "1"},
      {"sourcePositionx", "0"}, {"sourcePositiony", "0"}, {"gravityx", "0"}, {"gravityy", "0"},
      {"blendFuncSource", "770"}, {"blendFuncDestination", "771"}};
  for (const auto& key : keys) {
    plist += std::string("<key>") + key.first + "</key><real>" + key.second + "</real>\n";
  }
  plist += "<key>textureFileName</key><string>spark.png</string>\n</dict></plist>\n";
  program.write("particles/spark.plist", plist);

  // A cube two units wide, every corner at the middle of its picture.
  std::string obj = "mtllib cube.mtl\nvt 0.5 0.5\n";
  for (int corner = 0; corner < 8; ++corner) {
    obj += "v " + std::to_string(corner & 1 ? 1 : -1) + " " + std::to_string(corner & 2 ? 1 : -1) + " " +
           std::to_string(corner & 4 ? 1 : -1) + "\n";
  }
  obj += "vn 0 0 1\nvn 0 0 -1\nvn 1 0 0\nvn -1 0 0\nvn 0 1 0\nvn 0 -1 0\nusemtl green\n";
  const int faces[6][4] = {{5, 6, 8, 7}, {1, 3, 4, 2}, {2, 4, 8, 6}, {1, 5, 7, 3}, {3, 7, 8, 4}, {1, 2, 6, 5}};
  for (int face = 0; face < 6; ++face) {
    obj += "f";
    for (int corner : faces[face]) obj += " " + std::to_string(corner) + "/1/" + std::to_string(face + 1);
    obj += "\n";
  }
  program.write("models/cube.obj", obj);
  program.write("models/cube.mtl", "newmtl green\nmap_Kd cube.png\n");

  EntryScripts scripts;
  scripts.main = std::string(kSceneStart) +
                 "local config = { fontFilePath = 'fonts/scene.ttf', fontSize = 48 }\n"
                 "local label = gx.Label:createWithTTF(config, 'TTF', 0, 0)\n"
                 "label:setPosition({ x = 200, y = 500 })\n"
                 "scene:addChild(label)\n"
                 "local particles = gx.ParticleSystemQuad:create('particles/spark.plist')\n"
                 "particles:setPosition({ x = 900, y = 500 })\n"
                 "scene:addChild(particles)\n"
                 "local rich = gxui.RichText:createWithXML("
                 "'<font face=\"fonts/scene.ttf\" size=\"48\" color=\"#ff0000\"><b>RED</b></font>', {})\n"
                 "rich:ignoreContentAdaptWithSize(false)\n"
                 "rich:setContentSize({ width = 400, height = 60 })\n"
                 "rich:setPosition({ x = 200, y = 150 })\n"
                 "scene:addChild(rich)\n"
                 "local cube = gx.Sprite3D:create('models/cube.obj')\n"
                 "cube:setPosition({ x = 900, y = 150 })\n"
                 "cube:setScale(50)\n"
                 "scene:addChild(cube)\n"
                 "scene:addChild(gx.DirectionLight:create({ x = 0, y = 0, z = -1 }, { r = 128, g = 128, b = 128 }))\n";
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home, program);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;
  const auto inkAround = [&](int cx, int top, bool (*ink)(const unsigned char*)) {
    int found = 0;
    for (int y = top - 40; y < top + 40; ++y) {
      for (int x = cx - 150; x < cx + 150; ++x) found += ink(shot.at(x, y));
    }
    return found;
  };
  const int height = shot.height();
  EXPECT_GE(inkAround(200, height - 500, [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }),
            200)
      << "the TTF label";
  EXPECT_GE(inkAround(200, height - 150, [](const unsigned char* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }),
            200)
      << "the rich text";
  EXPECT_TRUE(colourNear(shot.at(900, height - 500), 0, 255, 0, 40)) << "the particles";
  // The face toward the viewer, lit head-on by a half-bright light.
  const unsigned char* face = shot.at(900, height - 150);
  EXPECT_TRUE(face[1] > 90 && face[1] < 170 && face[0] < 30 && face[2] < 30)
      << "the lit cube: " << int(face[0]) << ", " << int(face[1]) << ", " << int(face[2]);
}

TEST(OwnLuaRunTest, TwoTapsOnTwoMenuItemsAreBothAnswered) {
  EntryScripts scripts;
  // Two items, left and right of the middle of the screen.
  scripts.main = std::string(kSceneStart) +
                 "local function item(name, x)\n"
                 "  local it = gx.MenuItemFont:create(name)\n"
                 "  it:registerScriptTapHandler(function() release_print('tapped ' .. name) end)\n"
                 "  it:setPosition({ x = x, y = 0 })\n"
                 "  return it\n"
                 "end\n"
                 "local menu = gx.Menu:create(item('left', -300), item('right', 300))\n"
                 "local size = director:getVisibleSize()\n"
                 "menu:setPosition({ x = size.width / 2, y = size.height / 2 })\n"
                 "scene:addChild(menu)\n";
  // Headless, the frame is the phone profile's 1136x640 and a design point a pixel.
  const int cx = 1136 / 2, cy = 640 / 2;
  // Given out of order: they run in frame order, right then left.
  const std::string taps = "--tap " + std::to_string(cx - 300) + "," + std::to_string(cy) + "@4 --tap " +
                           std::to_string(cx + 300) + "," + std::to_string(cy) + "@2";
  const TempDir home;
  const RunResult run = runOwnLua(scripts, taps, home);
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t right = run.output.find("[LUA-print] tapped right");
  const size_t left = run.output.find("[LUA-print] tapped left");
  ASSERT_NE(right, std::string::npos) << run.output;
  ASSERT_NE(left, std::string::npos) << run.output;
  EXPECT_LT(right, left) << "in frame order";
  EXPECT_EQ(countOf(run.output, "[LUA-print] tapped "), 2u) << run.output;
}

// A script's own capture, requested in the last frames and still waiting or
// saving when the run ends, never fails the final screenshot: the program reads
// its last frame back itself. A few runs show it.
TEST(OwnLuaRunTest, AScriptsCaptureNeverFailsTheFinalScreenshot) {
  EntryScripts scripts;
  scripts.main = kSceneStart + std::string(
                                   "local frames = 0\n"
                                   "director:getScheduler():scheduleScriptFunc(function()\n"
                                   "  frames = frames + 1\n"
                                   "  if frames == 3 or frames == 4 then\n"
                                   "    gx.utils:captureScreen(function(ok)\n"
                                   "      release_print('script capture ' .. tostring(ok))\n"
                                   "    end, 'script-shot.png')\n"
                                   "  end\n"
                                   "end, 0, false)\n");
  ASSERT_EQ(packOwnLua(scripts), "");
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    const TempDir home;
    const RunResult result = runPackedLua("", home);
    ASSERT_EQ(result.status, 0) << result.output;
    ASSERT_TRUE(Shot(home.path() + "shot.png").loaded()) << result.output;
  }
}

// A capture taken in the frame where the game asks the shell for a restart is
// still on the file worker when the director resets: it is answered, and the
// restarted game's three captures, each asked once the one before has answered,
// answer true. Captures asked in a run's last frames are all answered before the
// application hears the end.
TEST(OwnLuaRunTest, CapturesAroundARestartAndAtTheEndAreAnswered) {
  const std::string captureFunction =
      "local function capture(name, andThen)\n"
      "  gx.utils:captureScreen(function(ok, file)\n"
      "    release_print('capture ' .. name .. ' ' .. tostring(ok) .. ' ' .. file)\n"
      "    if andThen then andThen() end\n"
      "  end, name .. '.png')\n"
      "end\n"
      "local frames = 0\n";
  EntryScripts restart;
  restart.main = kSceneStart + captureFunction +
                 "local defaults = gx.UserDefault:getInstance()\n"
                 "local run = defaults:getIntegerForKey('captureRuns', 0) + 1\n"
                 "defaults:setIntegerForKey('captureRuns', run)\n"
                 "defaults:flush()\n"
                 "director:getScheduler():scheduleScriptFunc(function()\n"
                 "  frames = frames + 1\n"
                 "  if run == 1 and frames == 3 then\n"
                 "    capture('before-restart')\n"
                 "    GXUTolvikChildren:getInstance():puActionGamWeiHoker()\n"
                 "  elseif run == 2 and frames == 5 then\n"
                 "    capture('restarted-1', function() capture('restarted-2', function()\n"
                 "      capture('restarted-3', function() director:endToLua() end)\n"
                 "    end) end)\n"
                 "  end\n"
                 "end, 0, false)\n";
  ASSERT_EQ(packOwnLua(restart), "");
  const TempDir home;
  RunResult run = runPackedLua("--frames 3000", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("[LUA-print] capture before-restart "), std::string::npos) << "answered\n" << run.output;
  for (const char* name : {"restarted-1", "restarted-2", "restarted-3"}) {
    const std::string says = std::string("[LUA-print] capture ") + name + " true ";
    EXPECT_NE(run.output.find(says), std::string::npos) << says << "\n" << run.output;
  }

  EntryScripts lastFrames;
  lastFrames.main = kSceneStart + captureFunction +
                    "director:getScheduler():scheduleScriptFunc(function()\n"
                    "  frames = frames + 1\n"
                    "  if frames >= 10 then\n"
                    "    release_print('asked tail-' .. frames)\n"
                    "    capture('tail-' .. frames)\n"
                    "  end\n"
                    "end, 0, false)\n";
  ASSERT_EQ(packOwnLua(lastFrames), "");
  run = runPackedLua("--frames 20", home);
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t asked = countOf(run.output, "[LUA-print] asked tail-");
  EXPECT_GT(asked, 5u) << run.output;
  EXPECT_EQ(countOf(run.output, "[LUA-print] capture tail-"), asked) << run.output;
  EXPECT_LT(run.output.rfind("[LUA-print] capture tail-"), run.output.find("AppController: applicationWillTerminate"))
      << run.output;
}

// `--frames N` runs exactly N frames of a sixtieth of a second, then the picture,
// then the end: a step at one second shows in the picture and the log of a
// 70-frame run and in neither of a 55-frame one, and no frame ticks after the
// picture. (The first frame after the start steps zero.)
TEST(OwnLuaRunTest, FramesRunsExactlyThatManySixtiethsAndNothingAfterThePicture) {
  EntryScripts scripts;
  scripts.main = kSceneStart + std::string(
                                   "local layer = gx.LayerColor:create({ r = 255, g = 0, b = 0, a = 255 })\n"
                                   "scene:addChild(layer)\n"
                                   "local ticks = 0\n"
                                   "director:getScheduler():scheduleScriptFunc(function()\n"
                                   "  ticks = ticks + 1\n"
                                   "  release_print('tick ' .. ticks)\n"
                                   "end, 0, false)\n"
                                   "layer:runAction(gx.Sequence:create(gx.DelayTime:create(1), gx.CallFunc:create(\n"
                                   "  function() layer:setColor({ r = 0, g = 255, b = 0 }); release_print('one second') end)))\n");
  ASSERT_EQ(packOwnLua(scripts), "");
  for (const int frames : {55, 70}) {
    SCOPED_TRACE(frames);
    const TempDir home;
    const RunResult run = runPackedLua("--frames " + std::to_string(frames), home);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::to_string(frames) + " frames (headless)"), std::string::npos) << run.output;
    // A script timer first fires in the frame after it was scheduled.
    EXPECT_EQ(countOf(run.output, "[LUA-print] tick "), static_cast<size_t>(frames - 1)) << run.output;
    const bool stepped = frames > 61;
    EXPECT_EQ(run.output.find("[LUA-print] one second") != std::string::npos, stepped) << run.output;
    const Shot shot(home.path() + "shot.png");
    ASSERT_TRUE(shot.loaded()) << run.output;
    EXPECT_TRUE(colourNear(shot.at(shot.width() / 2, shot.height() / 2), stepped ? 0 : 255, stepped ? 255 : 0, 0, 8));
  }
}

}  // namespace
}  // namespace gx::test
