// What the README tells a script author past the first scene, checked in the
// shipped `tolvik`: which stream each kind of line goes to and the command line
// that keeps them all, how static functions and methods are called and what a
// wrong form says, and its examples of picking, saved levels and a rhythm timed
// by the music, each run as the README quotes it.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/AudioTestFiles.h"
#include "support/RunCommand.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// The README with its lines joined, so a quoted text that wraps is found whole.
std::string flatReadme() {
  std::string text = readSource("README.md");
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The example file, which the README quotes whole.
std::string quotedExample(const std::string& name) {
  const std::string example = readSource("demo/examples/" + name + "/Main.lua");
  EXPECT_FALSE(example.empty()) << name;
  EXPECT_NE(readSource("README.md").find("```lua\n" + example + "```\n"), std::string::npos)
      << "the README quotes demo/examples/" << name << "/Main.lua";
  return example;
}

// Runs the README's example `name` as quoted, with `extra` arguments; a run
// that fails or raises a Lua error fails the test.
RunResult runQuotedExample(const std::string& name, const std::string& extra, const TempDir& home) {
  EntryScripts scripts;
  scripts.main = quotedExample(name);
  const RunResult run = runOwnLua(scripts, extra, home);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
  return run;
}

// The user folders of a run under `home`, as runTolvik gives them.
std::string userFolders(const TempDir& home) {
  return "XDG_DATA_HOME='" + home.path() + "data' XDG_CONFIG_HOME='" + home.path() + "config' XDG_CACHE_HOME='" +
         home.path() + "cache' ";
}

TEST(ReadmeScriptAuthorTest, EachKindOfLineGoesToTheStreamTheReadmeNames) {
  EntryScripts scripts;
  scripts.main =
      "local director = gx.Director:getInstance()\n"
      "director:runWithScene(gx.Scene:create())\n"
      "local files = gx.FileUtils:getInstance()\n"
      "release_print('streams: one')\n"
      "LuaLogE('streams: two')\n"
      "release_print('streams: three')\n"
      "LuaLog('streams: logged')\n"
      "print('streams: printed')\n"
      "gx.Sprite:create('images/streams-missing.png')\n"
      "files:writeStringToFile('x', files:getWritablePath() .. 'no-folder/x.txt')\n"
      "pcall(require, 'streams.nowhere')\n"
      "error('streams: boom')\n";
  ASSERT_EQ(packOwnLua(scripts), "");
  const std::string program = stage().path() + "tolvik";

  const TempDir home;
  const std::string run = userFolders(home) + "'" + program + "' --frames 3 --settings '" TOLVIK_SETTINGS "'";
  EXPECT_EQ(runCommand("( cd '" + home.path() + "' && " + run + " >out.txt 2>err.txt )"), 1);
  const std::string out = fileText(home.path() + "out.txt");
  const std::string err = fileText(home.path() + "err.txt");
  struct Line {
    const char* text;
    bool toStderr;
  } const lines[] = {
      {"[LUA-print] streams: one\n", false},
      {"[lua-logE] streams: two\n", true},
      {"[lua-log] streams: logged\n", false},
      {"streams: printed\n", false},
      {"Sprite: cannot find the file \"images/streams-missing.png\"\n", false},
      {"FileUtils: cannot write the text file \"", false},
      {"[LUA-print] LUA ERROR: ", false},
      {"mean frame", false},
      {"******** TolVik run **********\n", true},
      {"[loader_Script] can not get file data of \"streams.nowhere\"", true},
      {"tolvik: entry module Main failed\n", true},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_NE((line.toStderr ? err : out).find(line.text), std::string::npos) << "out:\n" << out << "err:\n" << err;
    EXPECT_EQ((line.toStderr ? out : err).find(line.text), std::string::npos) << "out:\n" << out << "err:\n" << err;
  }

  // The README's command line for the whole log, with this build's program and
  // settings: both streams, each line where it was written.
  const std::string readme = readSource("README.md");
  const std::string command = "build/release/app/tolvik --settings build/release/tolvik-settings.json";
  const std::string whole = command + " 2>&1 | tee tolvik.log";
  ASSERT_NE(readme.find("\n    " + whole + "\n"), std::string::npos);
  const TempDir again;
  const std::string line = "'" + program + "' --settings '" TOLVIK_SETTINGS "'" + whole.substr(command.size());
  runCommand("( cd '" + again.path() + "' && " + userFolders(again) + line + " )");
  const std::string log = fileText(again.path() + "tolvik.log");
  for (const Line& kind : lines) EXPECT_NE(log.find(kind.text), std::string::npos) << kind.text << "\n" << log;
  const size_t one = log.find("[LUA-print] streams: one\n");
  const size_t two = log.find("[lua-logE] streams: two\n");
  const size_t three = log.find("[LUA-print] streams: three\n");
  EXPECT_TRUE(one < two && two < three) << log;
}

TEST(ReadmeScriptAuthorTest, StaticFunctionsAndMethodsTakeTheFormTheReadmeGives) {
  EntryScripts scripts;
  scripts.main =
      "local director = gx.Director:getInstance()\n"
      "local scene = gx.Scene:create()\n"
      "director:runWithScene(scene)\n"
      "local function try(name, call)\n"
      "  local ok, result = pcall(call)\n"
      "  release_print('calls: ' .. name .. ' ' .. (ok and 'answered ' or 'raised ') .. tostring(result))\n"
      "end\n"
      "try('create', function() return gx.Sprite:create('images/demo_sheet.png'):getContentSize().width end)\n"
      "try('play2d', function() return type(gxexp.AudioEngine:play2d('sfx/hit.wav')) end)\n"
      "try('encode', function() return cjson.encode({ level = 1 }) end)\n"
      "try('findChild', function() return gx.utils.findChild(scene, 'none') end)\n"
      "try('dot getInstance', function() return gx.Director.getInstance() end)\n"
      "try('dot play2d', function() return gxexp.AudioEngine.play2d('sfx/hit.wav', false) end)\n"
      "try('dot create', function() return gx.Sprite.create('images/demo_sheet.png'):getContentSize().width end)\n"
      "try('colon encode', function() return cjson:encode({ level = 1 }) end)\n"
      "try('no scene yet', function() return gx.Camera:getDefaultCamera():getType() end)\n";
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string readme = flatReadme();
  struct Form {
    const char* line;        // what the run prints
    const char* readmeSays;  // the README's words for it ("" when it quotes none)
  } const forms[] = {
      {"calls: create answered 152\n", ""},
      {"calls: play2d answered number\n", ""},
      {"calls: encode answered {\"level\":1}\n", ""},
      {"calls: findChild answered nil\n", ""},
      {"gx.Director:getInstance has wrong number of arguments: -1, was expecting 0",
       "\"gx.Director:getInstance has wrong number of arguments: -1, was expecting 0\""},
      {"argument #1 (to gxexp.AudioEngine:play2d) expected string, got boolean",
       "\"argument #1 (to gxexp.AudioEngine:play2d) expected string, got boolean\""},
      {"calls: dot create answered 0\n", "answers an empty sprite"},
      {"calls: colon encode raised bad argument #1 to '?' (expected 1 argument)\n",
       "\"bad argument #1 to '?' (expected 1 argument)\""},
      {"attempt to index a nil value\n", "\"attempt to index a nil value\""},
  };
  for (const Form& form : forms) {
    EXPECT_NE(run.output.find(form.line), std::string::npos) << form.line << "\n" << run.output;
    EXPECT_NE(readme.find(form.readmeSays), std::string::npos) << form.readmeSays;
  }
}

TEST(ReadmeScriptAuthorTest, ThePickingExampleFindsTheGroundUnderTheTap) {
  const TempDir home;
  const std::string tap = "--tap 300,200@3";
  const RunResult run = runQuotedExample("picking", "--frames 6 " + tap, home);
  const std::string said = "picking: ground -349, -221; on screen 300, 200 from the top left";
  EXPECT_EQ(countOf(run.output, "[LUA-print] " + said + "\n"), 1u) << run.output;
  const std::string readme = flatReadme();
  EXPECT_NE(readme.find("Played with `" + tap + "`, it prints \"" + said + "\""), std::string::npos);

  // The sheet's middle (green) square under the tap, the label 60 points above.
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;
  EXPECT_TRUE(colourNear(shot.at(300, 200), 0, 255, 0, 8)) << "the sheet under the tap";
  int ink = 0;
  for (int y = 120; y < 160; ++y)
    for (int x = 260; x < 340; ++x) ink += shot.whiteAt(x, y);
  EXPECT_GE(ink, 100) << "the label above it";
}

TEST(ReadmeScriptAuthorTest, TheLevelsExampleSavesAndLoadsInOrderAndAMissingFolderSaysWhy) {
  {
    const TempDir home;
    const RunResult run = runQuotedExample("levels", "", home);
    const size_t one = run.output.find("[LUA-print] levels: level1.json holds level 1\n");
    const size_t two = run.output.find("[LUA-print] levels: level2.json holds level 2\n");
    const size_t three = run.output.find("[LUA-print] levels: level3.json holds level 3\n");
    EXPECT_TRUE(one < two && two < three && three != std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("FileUtils: cannot write"), std::string::npos) << run.output;
  }
  // Without the folder: every save fails with its line, and nothing is loaded.
  EntryScripts scripts;
  scripts.main = readSource("demo/examples/levels/Main.lua");
  const std::string makeFolder = "files:createDirectory(folder)\n";
  const size_t at = scripts.main.find(makeFolder);
  ASSERT_NE(at, std::string::npos);
  scripts.main.erase(at, makeFolder.size());
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* level : {"level1", "level2", "level3"}) {
    EXPECT_EQ(countOf(run.output, std::string("FileUtils: cannot write the text file \"") + home.path() +
                                      "data/tolvik/levels/" + level + ".json\" (No such file or directory)\n"),
              1u)
        << run.output;
  }
  EXPECT_EQ(run.output.find("{\"number\""), std::string::npos) << "never the content\n" << run.output;
  EXPECT_EQ(run.output.find("levels: level"), std::string::npos) << run.output;
}

TEST(ReadmeScriptAuthorTest, TheRhythmExampleCountsBeatsOnTheSongsClock) {
  EntryScripts scripts;
  scripts.main = quotedExample("rhythm");
  const TempDir program;
  stageInto(program);
  writeWav(program.write("music/song.wav", ""), 6 * 22050);  // six seconds
  ASSERT_EQ(packOwnLua(scripts, program), "");

  // As many frames as it takes: headless frames run ahead of the sound or
  // behind it, as fast as this machine draws them.
  const TempDir home;
  SpawnedCommand game;
  ASSERT_TRUE(game.start({"sh", "-c",
                          "exec '" + program.path() + "tolvik' --frames 100000000 --settings '" TOLVIK_SETTINGS
                          "' 2>&1"},
                         {"XDG_CONFIG_HOME=" + home.path() + "config", "XDG_DATA_HOME=" + home.path() + "data",
                          "XDG_CACHE_HOME=" + home.path() + "cache", "ALSOFT_DRIVERS=null",
                          "PULSE_SERVER=unix:/nonexistent/native"}));
  const std::string ended = "[LUA-print] rhythm: the song ended\n";
  ASSERT_TRUE(game.waitUntil([&] { return game.output().find(ended) != std::string::npos; }, nullptr, 300))
      << game.output();
  ::kill(game.pid(), SIGTERM);
  ASSERT_TRUE(game.waitWhile(nullptr, 300)) << game.output();
  EXPECT_EQ(game.status(), 0) << game.output();
  const std::string& log = game.output();
  EXPECT_EQ(log.find("LUA ERROR"), std::string::npos) << log;
  const size_t first = log.find("[LUA-print] rhythm: duration at first -1\n");
  const size_t lasts = log.find("[LUA-print] rhythm: the song lasts 6.0 s\n");
  EXPECT_TRUE(first < lasts && lasts != std::string::npos) << log;

  // Each beat once, in order, on the song's clock: a frame that came late
  // catches up the beats it passed. At 0.5 s a beat, the song has eleven; a
  // last frame before the end may come after the eleventh or not.
  const std::string beat = "[LUA-print] rhythm: beat ";
  size_t at = lasts;
  int beats = 0;
  for (size_t next = log.find(beat, at); next != std::string::npos; next = log.find(beat, next + 1)) {
    EXPECT_EQ(std::atoi(log.c_str() + next + beat.size()), beats + 1) << log;
    beats = std::atoi(log.c_str() + next + beat.size());
    at = next;
  }
  EXPECT_GE(beats, 3) << log;
  EXPECT_LE(beats, 11) << log;
  EXPECT_LT(at, log.find(ended)) << log;
}

}  // namespace
}  // namespace gx::test
