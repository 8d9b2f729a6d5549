// The console's built-in commands. Bodies run on the console's server thread;
// whatever touches engine state is queued for the engine thread through the
// director's scheduler and sends its own reply and prompt from there.
#include <sys/socket.h>

#include <functional>
#include <string>

#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Version.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace gx {

namespace {

const char* onOff(bool on) { return on ? "on" : "off"; }

// Prints the node, then its children depth first, one dash per level, and returns the number of
// nodes printed. A root with children A and B, where A has one child, prints levels 0, 1, 2, 1 and
// returns 4. The recursion goes as deep as the tree.
int printSceneGraph(int fd, Node* node, int level) {
  for (int i = 0; i < level; ++i) Console::sendBytes(fd, "-", 1);
  Console::sendFormatted(fd, " %s\n", node->getDescription().c_str());
  int total = 1;
  for (Node* child : node->getChildren()) total += printSceneGraph(fd, child, level + 1);
  return total;
}

}  // namespace

// Fills commands_ without taking commandsMutex_, so it has to run before another thread can use
// the table. The callbacks hold a plain this pointer and are valid only while the console lives.
void Console::addBuiltInCommands() {
  using namespace std::placeholders;
  auto add = [this](const char* name, const char* help,
                    std::function<void(int, const std::string&)> callback) {
    commands_[name] = Command{name, help, std::move(callback)};
  };
  add("allocator", "Display allocator diagnostics for all allocators",
      std::bind(&Console::commandAllocator, this, _1, _2));
  add("config", "Print the Configuration object", std::bind(&Console::commandConfig, this, _1, _2));
  add("debugmsg", "Whether or not to forward the debug messages on the console. Args: [on | off]",
      std::bind(&Console::commandDebugMsg, this, _1, _2));
  add("exit", "Close connection to the console", std::bind(&Console::commandExit, this, _1, _2));
  add("fileutils", "Flush or print the FileUtils info. Args: [flush | ] ",
      std::bind(&Console::commandFileUtils, this, _1, _2));
  add("fps", "Turn on / off the FPS. Args: [on | off] ", std::bind(&Console::commandFps, this, _1, _2));
  add("help", "Print this message", std::bind(&Console::commandHelp, this, _1, _2));
  add("projection", "Change or print the current projection. Args: [2d | 3d]",
      std::bind(&Console::commandProjection, this, _1, _2));
  add("resolution",
      "Change or print the window resolution. Args: [width height resolution_policy | ]",
      std::bind(&Console::commandResolution, this, _1, _2));
  add("scenegraph", "Print the scene graph", std::bind(&Console::commandSceneGraph, this, _1, _2));
  add("texture", "Flush or print the TextureCache info. Args: [flush | ] ",
      std::bind(&Console::commandTextures, this, _1, _2));
  add("director", "director commands, type -h or [director help] to list supported directives",
      std::bind(&Console::commandDirector, this, _1, _2));
  add("touch",
      "simulate touch event via console, type -h or [touch help] to list supported directives",
      std::bind(&Console::commandTouch, this, _1, _2));
  // The transfer itself is started by the line reader, which sees "upload " first.
  add("upload", "upload file. Args: [filename base64_encoded_data]", nullptr);
  add("version", "print version string ", std::bind(&Console::commandVersion, this, _1, _2));
}

void Console::commandAllocator(int fd, const std::string&) {
  sendFormatted(fd,
                "allocator diagnostics not available. GX_ENABLE_ALLOCATOR_DIAGNOSTICS must be set "
                "to 1 in gxConfig");
}

void Console::commandConfig(int fd, const std::string&) {
  // The reply runs later on the engine thread, so it sends the prompt itself; a prompt sent from
  // here could arrive ahead of the text.
  replyOnEngineThread(fd, [](int fd) {
    sendFormatted(fd, "%s", Configuration::getInstance()->getInfo().c_str());
    sendPrompt(fd);
  });
}

void Console::commandDebugMsg(int fd, const std::string& args) {
  // The match is exact: an empty argument, "ON" or any other word changes nothing and prints the
  // current state. The flag is atomic, so it is set right here without going through the engine
  // thread.
  if (args == "on" || args == "off") {
    sendDebugStrings_.store(args == "on");
  } else {
    sendFormatted(fd, "Debug message is: %s\n", onOff(sendDebugStrings_.load()));
  }
}

void Console::commandExit(int fd, const std::string&) {
  // The client sees the end of the stream now; the server loop closes the
  // descriptor once this line is done, so the number cannot be reused meanwhile.
  shutdown(fd, SHUT_RDWR);
  // Only marks the client. Being a set, it holds one entry however often the client asks to leave.
  closingClients_.insert(fd);
}

void Console::commandFps(int fd, const std::string& args) {
  if (args == "on" || args == "off") {
    const bool on = args == "on";
    // Captures just the flag and looks the director up when the work runs, since it may be gone by
    // then. Because the change is queued, an "fps" query sent straight after "fps on" can still
    // answer off.
    runOnEngineThread([on] {
      if (Director* director = Director::peekInstance()) director->setDisplayStats(on);
    });
  } else {
    Director* director = Director::peekInstance();
    sendFormatted(fd, "FPS is: %s\n", onOff(director && director->isDisplayStats()));
  }
}

void Console::commandHelp(int fd, const std::string&) {
  sendWithZero(fd, "\nAvailable commands:\n");
  std::map<std::string, Command> table;
  {
    std::lock_guard<std::mutex> lock(commandsMutex_);
    // Copied so that the lock is not held while the replies are sent, and addCommand on the main
    // thread is not held up by them. The map keeps the list sorted by name.
    table = commands_;
  }
  for (const auto& entry : table) {
    sendFormatted(fd, "\t%s", entry.first.c_str());
    const size_t length = entry.first.size();
    // Lines the help texts up at column 32 with tabs of eight: "fps" gets 3 tabs, "scenegraph" (10
    // letters) gets 2, a 23-letter name gets 1. Longer names get none; without this check the
    // unsigned subtraction would wrap at 32 letters (3 - 4) and the loop would run almost without
    // end.
    if (length <= 23) {
      for (size_t i = 0; i < 3 - length / 8; ++i) sendBytes(fd, "\t", 1);
    }
    sendFormatted(fd, "%s\n", entry.second.help.c_str());
  }
}

void Console::commandProjection(int fd, const std::string& args) {
  if (args.empty()) {
    Director* director = Director::peekInstance();
    // Without a director the value is -1, which matches no case below and prints "unknown". The
    // names depend on the numeric order of Director::Projection, so reordering that enum would
    // change what is reported. "custom" can be reported but not set from here.
    const int projection = director ? static_cast<int>(director->getProjection()) : -1;
    const char* name = "unknown";
    if (projection == 0) name = "2d";
    else if (projection == 1) name = "3d";
    else if (projection == 2) name = "custom";
    sendFormatted(fd, "Current projection: %s\n", name);
  } else if (args == "2d" || args == "3d") {
    const auto projection = args == "2d" ? Director::Projection::_2D : Director::Projection::_3D;
    runOnEngineThread([projection] {
      if (Director* director = Director::peekInstance()) director->setProjection(projection);
    });
  } else {
    sendFormatted(fd, "Unsupported argument: '%s'. Supported arguments: '2d' or '3d'\n",
                  args.c_str());
  }
}

void Console::commandSceneGraph(int fd, const std::string&) {
  replyOnEngineThread(fd, [](int fd) {
    sendBytes(fd, "\n", 1);
    int total = 0;
    Director* director = Director::peekInstance();
    // With no director or no running scene the total stays 0 and the client still gets its count
    // and prompt. The whole tree is walked in one go on the engine thread, and its listing counts
    // against kMaxClientOutput while the client has not read it.
    if (Scene* scene = director ? director->getRunningScene() : nullptr) {
      total = printSceneGraph(fd, scene, 0);
    }
    sendFormatted(fd, "Total Nodes: %d\n", total);
    sendPrompt(fd);
  });
}

void Console::commandDirector(int fd, const std::string& args) {
  if (args == "help" || args == "-h") {
    sendFormatted(fd,
                  "available director directives:\n"
                  "\tpause, pause all scheduled timers, the draw rate will be 4 FPS to reduce CPU "
                  "consumption\n"
                  "\tend, exit this app.\n"
                  "\tresume, resume all scheduled timers\n"
                  "\tstop, Stops the animation. Nothing will be drawn.\n"
                  "\tstart, Restart the animation again, Call this function only if [director "
                  "stop] was called earlier\n");
    return;
  }
  std::function<void(Director*)> action;
  if (args == "pause") action = [](Director* d) { d->pause(); };
  else if (args == "resume") action = [](Director* d) { d->resume(); };
  else if (args == "stop") action = [](Director* d) { d->stopAnimation(); };
  else if (args == "start") action = [](Director* d) { d->startAnimation(); };
  else if (args == "end") action = [](Director* d) { d->end(); };
  // An empty or unknown directive leaves action empty and ends here without a reply; calling an
  // empty std::function would throw. A new directive needs a case above and a line in the help
  // text.
  if (!action) return;
  // The action is copied into the queued work and receives the director found at that moment, so
  // no director pointer is kept across threads.
  runOnEngineThread([action] {
    if (Director* director = Director::peekInstance()) action(director);
  });
}

// The version goes through "%s" so that a percent sign in it would be printed, not read as a
// format.
void Console::commandVersion(int fd, const std::string&) { sendFormatted(fd, "%s\n", gxVersion()); }

}  // namespace gx
