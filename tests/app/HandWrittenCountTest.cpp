// What the README says of the hand-written bindings and a wrong number of
// arguments, in the shipped `tolvik`: every function of a hand-written line in the
// tables under bindings/ is called with one argument more than its longest list,
// and with one fewer than its shortest where no list takes that many. The calls
// the README lists answer nothing and raise nothing; those it says take any number
// do not raise; every other one raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// Classes whose functions scripts call with a dot.
const std::set<std::string> kDotCalled = {"_G", "gl", "cjson", "gx.DrawPrimitives", "LuaObjcBridge"};

// One function of the hand-written lines: the class's Lua path, the kind, the name
// and the argument lists of its lines.
struct HandWrittenFunction {
  // The owner is the `lua=` path of the class line above, and the kind is `m`, `s` or `new`. These
  // three together tell functions apart, so lines that agree in all of them share one entry.
  std::string owner, kind, name;
  // Decides whether the probe leaves out the self argument and whether the logged name has a dot
  // or a colon, so it must match how the README writes the name.
  bool dot = false;
  // The raw text between the parentheses, one string for each line; the probe splits it into words
  // and counts them.
  std::vector<std::string> lists;
};

// Reads each .bind file line by line. A class line sets the owner for the lines after it, and each
// hand-written `m`, `s` or `new` line adds its argument list to that owner's function.
std::vector<HandWrittenFunction> handWrittenFunctions() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(TOLVIK_SOURCE_DIR) + "/bindings")) {
    if (entry.path().extension() == ".bind") files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting makes the probe visit the functions in the same
  // order on every run.
  std::sort(files.begin(), files.end());
  std::vector<HandWrittenFunction> functions;
  // Holds indexes into `functions` and not pointers, since push_back may move the elements.
  std::map<std::string, size_t> seen;
  for (const auto& file : files) {
    std::ifstream in(file);
    // Declared inside the file loop, so a class never carries over into the next file.
    std::string owner, line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      // Cuts a trailing comment, which starts at two spaces and a `#`. Without one, find gives
      // npos and substr keeps the whole line.
      const std::string code = line.substr(0, line.find("  # "));
      std::istringstream words(code);
      std::string kind, name;
      words >> kind >> name;
      if (kind == "class") {
        const size_t lua = code.find(" lua=");
        // When `lua=` is the last item, the inner find gives npos; the count is then huge and
        // substr stops at the end of the line.
        owner = lua == std::string::npos ? std::string() : code.substr(lua + 5, code.find(' ', lua + 5) - lua - 5);
        continue;
      }
      // The spaces around `hand-written` are part of the match, so it must stand as a word of its
      // own with something after it.
      if ((kind != "m" && kind != "s" && kind != "new") || code.find(" hand-written ") == std::string::npos) continue;
      const size_t open = code.find('('), close = code.find(')', open);
      const std::string list = code.substr(open + 1, close - open - 1);
      const std::string key = owner + " " + kind + " " + name;
      auto at = seen.find(key);
      if (at == seen.end()) {
        at = seen.emplace(key, functions.size()).first;
        // The words "with a dot" are looked for in the full line, since they may stand in the
        // comment cut from `code`. Only a function's first line sets the flag; later lines just
        // add lists.
        functions.push_back({owner, kind, name, kDotCalled.count(owner) > 0 || line.find("with a dot") != std::string::npos, {}});
      }
      // With the lists "int" and "int, string=", the probe finds one required word and at most
      // two, so it calls with three arguments and then with none.
      functions[at->second].lists.push_back(list);
    }
  }
  return functions;
}

// Escapes only quotes and backslashes, which is enough because the text comes from getline and
// holds no newline: a"b becomes "a\"b".
std::string luaQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return out + "\"";
}

// Logs "COUNT <name as scripts call it> <raise|quiet|value|mixed|variadic|self|skipped>",
// one whole line each (a print's parts may be split by log lines of other threads).
const char kCountProbe[] = R"(
local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())

local function lookup(path)
  if path == "_G" then return _G, "" end
  local t = _G
  for part in path:gmatch("[^%.]+") do
    if type(t) ~= "table" then break end
    t = t[part]
  end
  if type(t) == "table" then return t, path end
  -- The game's sets put their classes in "qd" or straight in the global table.
  local last = path:match("([^%.]+)$")
  if type(qd) == "table" and type(qd[last]) == "table" then return qd[last], "qd." .. last end
  if type(_G[last]) == "table" then return _G[last], last end
  return nil
end

local numbers = { int = true, uint = true, ushort = true, uint16 = true, long = true, ulong = true, number = true }
local records = {
  Vec2 = { x = 0, y = 0 }, Vec3 = { x = 0, y = 0, z = 0 }, Size = { width = 1, height = 1 },
  Color3B = { r = 1, g = 1, b = 1 }, Color4B = { r = 1, g = 1, b = 1, a = 1 }, Color4F = { r = 1, g = 1, b = 1, a = 1 },
}
-- A value of the word's kind (nil for objects); strings are empty, so no call
-- reaches for the network.
local function fitting(word)
  word = word:gsub("[!=].*$", "")
  if numbers[word] then return 1 end
  if word == "string" then return "" end
  if word == "boolean" then return false end
  if word == "function" or word == "handler" then return function() end end
  if records[word] then return records[word] end
  if word == "points" then return { { x = 0, y = 0 }, { x = 1, y = 1 } } end
  if word == "table" or word:find(" array$") then return {} end
  return nil
end

local function words(list)
  local out, required, rest = {}, 0, false
  for word in list:gmatch("[^,]+") do
    word = word:gsub("^%s+", ""):gsub("%s+$", "")
    if word == "..." then
      rest = true
    else
      out[#out + 1] = word
      if not word:find("=") then required = required + 1 end
    end
  end
  return out, required, rest
end

-- Classes whose objects no create, getInstance or new gives.
local makers = {
  ["gx.Console"] = function() return director:getConsole() end,
  ["gx.GLView"] = function() return director:getOpenGLView() end,
  ["gx.GridAction"] = function() return gx.FlipX3D:create(1) end,
  ["gx.GLProgramState"] = function() return gx.GLProgramState:getOrCreateWithGLProgramName("ShaderPositionTextureColor") end,
  ["gx.WebSocket"] = function() return gx.WebSocket:create("ws://127.0.0.1:1") end,
}

local function instanceOf(class, owner, name)
  if makers[owner] then return makers[owner]() end
  for _, maker in ipairs({ "create", "getInstance", "new" }) do
    local make = class[maker]
    if type(make) == "function" then
      local ok, object = pcall(make, class)
      if ok and type(object) == "userdata" and type(object[name]) == "function" then return object end
    end
  end
  return nil
end

local function outcome(ok, ...)
  if ok then return select("#", ...) == 0 and "quiet" or "value" end
  local message = tostring((...))
  -- A refused self says nothing about the count.
  if message:find("invalid 'cobj'", 1, true) or message:find("invalid 'self'", 1, true) or
     message:find("self (to ", 1, true) then
    return "self"
  end
  return "raise"
end

for _, entry in ipairs(HAND_WRITTEN) do
  local class, owner = lookup(entry.owner)
  local fn = class and class[entry.name]
  local name = (owner == "" and "" or owner .. (entry.dot and "." or ":")) .. entry.name
  local self = class
  if entry.kind == "m" and type(fn) == "function" then self = instanceOf(class, owner, entry.name) end
  local shortest, longest, counts, variadic = math.huge, {}, {}, false
  for _, list in ipairs(entry.lists) do
    local listWords, required, rest = words(list)
    shortest = math.min(shortest, required)
    if #listWords > #longest then longest = listWords end
    for n = required, #listWords do counts[n] = true end
    variadic = variadic or rest
  end
  local result
  if type(fn) ~= "function" or self == nil then
    result = "skipped"
  elseif variadic then
    result = "variadic"
  else
    local args = {}
    for i, word in ipairs(longest) do args[i] = fitting(word) end
    local function call(n)
      if entry.dot then return outcome(pcall(fn, unpack(args, 1, n))) end
      return outcome(pcall(fn, self, unpack(args, 1, n)))
    end
    args[#longest + 1] = "extra"
    result = call(#longest + 1)
    if shortest > 0 and not counts[shortest - 1] and call(shortest - 1) ~= result then result = "mixed" end
  end
  release_print("COUNT " .. name .. " " .. result)
end
release_print("COUNT END")
)";

// The names in backticks from `from` to `to` (or the next blank line) in the
// README's section on writing Lua.
std::set<std::string> readmeNamesIn(const std::string& readme, const std::string& from, const std::string& to) {
  const size_t section = readme.find("## Writing your own Lua");
  const size_t begin = readme.find(from, section);
  // An empty set stands for a missing heading or phrase; the test's size checks turn it into a
  // failure.
  if (section == std::string::npos || begin == std::string::npos) return {};
  // If `to` is not found, the text runs to the end of the README.
  const std::string text = readme.substr(begin, readme.find(to, begin + from.size()) - begin);
  std::set<std::string> names;
  // The first group leaves out the backticks and takes names such as `gx.Node:create`; anything
  // else in the quotes, such as a space or parentheses, keeps it from matching.
  const std::regex name("`([A-Za-z_][A-Za-z0-9_.]*(:[A-Za-z0-9_]+)?)`");
  for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

// Writes the binding tables out as a Lua table, runs the probe over it in the real program, and
// compares each logged outcome with the README's two lists.
TEST(HandWrittenCountTest, TheReadmeNamesTheCallsThatDoNotRaiseOnAWrongCount) {
  const std::string readme = readSource("README.md");
  // Ends the first passage and starts the second, so the README must keep the two in this order.
  const std::string anyNumberFrom = "Some hand-written calls take any number:";
  const std::set<std::string> quiet = readmeNamesIn(readme, "as the game's own scripts expect:", anyNumberFrom);
  const std::set<std::string> anyNumber = readmeNamesIn(readme, anyNumberFrom, "\n\n");
  // With empty sets the first two loops below would check nothing, so a reworded README has to
  // fail here.
  ASSERT_GT(quiet.size(), 0u);
  ASSERT_GT(anyNumber.size(), 0u);

  // A global, placed ahead of the probe in the same Main.lua, so the probe's loop can read it.
  std::string entries = "HAND_WRITTEN = {\n";
  for (const HandWrittenFunction& f : handWrittenFunctions()) {
    entries += "{owner = " + luaQuoted(f.owner) + ", kind = " + luaQuoted(f.kind) + ", name = " + luaQuoted(f.name) +
               ", dot = " + (f.dot ? "true" : "false") + ", lists = {";
    for (const std::string& list : f.lists) entries += luaQuoted(list) + ", ";
    entries += "}},\n";
  }
  EntryScripts scripts;
  scripts.main = entries + "}\n" + kCountProbe;
  const TempDir home;
  const RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output;
  // The probe prints this after its loop, so finding it shows that no entry was left out by an
  // early stop.
  ASSERT_NE(run.output.find("[LUA-print] COUNT END\n"), std::string::npos) << run.output;

  std::map<std::string, std::string> outcomes;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string print, tag, name, result;
    // Needs four words, which drops the `COUNT END` line as well as other log output.
    if (words >> print >> tag >> name >> result && print == "[LUA-print]" && tag == "COUNT") outcomes[name] = result;
  }
  for (const std::string& name : quiet) {
    // Checked before the lookup, because operator[] would insert an empty outcome for an unknown
    // name.
    ASSERT_TRUE(outcomes.count(name)) << name << " is no hand-written function";
    // "quiet" covers both calls: if one argument too few ends differently from one too many, the
    // probe logs "mixed".
    EXPECT_EQ(outcomes[name], "quiet") << name;
  }
  for (const std::string& name : anyNumber) {
    ASSERT_TRUE(outcomes.count(name)) << name << " is no hand-written function";
    // A function with `...` in a list is logged as "variadic" without being called, so only a
    // logged "raise" contradicts the README.
    EXPECT_NE(outcomes[name], "raise") << name;
  }
  for (const auto& [name, result] : outcomes) {
    if (quiet.count(name) || anyNumber.count(name)) continue;
    // "skipped" and "self" fail here too: a new class whose objects the probe cannot make needs an
    // entry in its `makers` table.
    EXPECT_TRUE(result == "raise" || result == "variadic") << name << ": " << result;
  }
}

}  // namespace
}  // namespace gx::test
