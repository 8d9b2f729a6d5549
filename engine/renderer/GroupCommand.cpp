/*
 * Gives group commands render queue ids from the director's renderer and returns them for reuse
 * when the commands are destroyed.
 */
#include "renderer/GroupCommand.h"

#include "base/Director.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {

GroupCommandManager* directorGroupManager() {
  Director* director = Director::peekInstance();
  Renderer* renderer = director ? director->getRenderer() : nullptr;
  return renderer ? renderer->getGroupCommandManager() : nullptr;
}

}  // namespace

int GroupCommandManager::getGroupID() {
  if (unusedIDs_.empty()) return renderer_->createRenderQueue();
  int id = unusedIDs_.back();
  unusedIDs_.pop_back();
  return id;
}

// An id must be given back only once, since each entry here is handed out again.
void GroupCommandManager::releaseGroupID(int groupID) { unusedIDs_.push_back(groupID); }

GroupCommand::GroupCommand() {
  type_ = Type::GROUP_COMMAND;
  if (GroupCommandManager* manager = directorGroupManager()) renderQueueID_ = manager->getGroupID();
}

GroupCommand::~GroupCommand() {
  // Queue 0 is the main queue: a command made without a renderer holds no id.
  if (renderQueueID_ == 0) return;
  if (GroupCommandManager* manager = directorGroupManager()) manager->releaseGroupID(renderQueueID_);
}

void GroupCommand::init(float globalOrder) {
  globalOrder_ = globalOrder;
  GroupCommandManager* manager = directorGroupManager();
  if (!manager) return;
  // Giving the old id back first means the same one returns at once: a command holding 3 pushes 3
  // and then pops it.
  if (renderQueueID_ != 0) manager->releaseGroupID(renderQueueID_);
  renderQueueID_ = manager->getGroupID();
}

}  // namespace gx
