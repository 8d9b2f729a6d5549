#pragma once
// Glue between the generated SPX bindings and the sprite classes: "new" of a script
// hands its object to one autorelease of its own, so these give an initialised node
// with one reference for it to take over.
#include <new>

#include "fx/SPXData.h"
#include "fx/SPXFrameNode.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"

namespace tolvik {

inline gx::SPX_Sprite* newScriptSpxSprite() {
  gx::SPX_Sprite* sprite = gx::SPX_Sprite::create();
  if (!sprite) throw std::bad_alloc();
  sprite->retain();
  return sprite;
}

inline gx::SPX_FrameNode* newScriptSpxFrameNode(gx::SPX_Sprite* owner) {
  gx::SPX_FrameNode* node = gx::SPX_FrameNode::create(owner);
  if (!node) throw std::bad_alloc();
  node->retain();
  return node;
}

}  // namespace tolvik
