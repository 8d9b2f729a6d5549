/*
 * Follows the configuration record through its stages: the defaults before any GPU data, the flags
 * derived from a supplied extension string, and the values read from a real GL context. All tests
 * share one singleton, which the fixture destroys around each of them. Gathering again on the same
 * instance must replace the earlier results, so the middle test feeds it several extension strings
 * in turn.
 */
#include "base/Configuration.h"

#include <gtest/gtest.h>

#include "support/HeadlessGL.h"

namespace gx {
namespace {

class ConfigurationTest : public ::testing::Test {
 protected:
  // Values gathered elsewhere in the process would otherwise hide the defaults that the first test
  // expects.
  void SetUp() override { Configuration::destroyInstance(); }
  void TearDown() override { Configuration::destroyInstance(); }
};

TEST_F(ConfigurationTest, ValuesBeforeGathering) {
  Configuration* c = Configuration::getInstance();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c, Configuration::getInstance());
  EXPECT_EQ(c->getMaxTextureSize(), 0);
  EXPECT_EQ(c->getMaxTextureUnits(), 0);
  EXPECT_FALSE(c->supportsNPOT());
  EXPECT_FALSE(c->supportsPVRTC());
  EXPECT_FALSE(c->supportsATITC());
  EXPECT_FALSE(c->supportsBGRA8888());
  EXPECT_FALSE(c->supportsShareableVAO());
  EXPECT_FALSE(c->supportsETC());
  EXPECT_FALSE(c->supportsS3TC());
  // Map buffer support is reported even before anything is known about the GPU, unlike the other
  // capabilities here.
  EXPECT_TRUE(c->supportsMapBuffer());
  EXPECT_FALSE(c->checkForGLExtension(""));  // no extension string yet
  EXPECT_EQ(c->getMaxDirLights(), 1);
  EXPECT_EQ(c->getMaxPointLights(), 1);
  EXPECT_EQ(c->getMaxSpotLights(), 1);
  EXPECT_EQ(c->get3DAnimationQuality(), 1);

  EXPECT_EQ(c->getValue("gx.version").asString(), "gx-3.16");
  EXPECT_EQ(c->getValue("gx.build_type").asString(), "RELEASE");
  // The fallback is the opposite of the expected answer, so a missing key would fail instead of
  // passing by accident.
  EXPECT_FALSE(c->getValue("gx.compiled_with_profiler", Value(true)).asBool());
  EXPECT_TRUE(c->getValue("gx.compiled_with_gl_state_cache").asBool());
  EXPECT_EQ(c->getValue("gx.fps", Value(60)).asInt(), 60);  // nothing stores it
  // The gl. keys do not exist until GPU data has been gathered, and a missing key without a
  // fallback yields a value of type NONE.
  EXPECT_EQ(c->getValue("gl.vendor").getType(), Value::Type::NONE);
  EXPECT_NE(c->getInfo().find("gx-3.16"), std::string::npos);
}

TEST_F(ConfigurationTest, FlagsFromAnExtensionString) {
  const char* kAll =
      "GL_OES_compressed_ETC1_RGB8_texture GL_EXT_texture_compression_s3tc "
      "GL_AMD_compressed_ATC_texture GL_IMG_texture_compression_pvrtc "
      "GL_IMG_texture_format_BGRA8888 GL_EXT_discard_framebuffer GL_OES_mapbuffer "
      "GL_OES_depth24 GL_OES_packed_depth_stencil";
  struct Case {
    const char* key;
    const char* extension;
  } cases[] = {
      {"gl.supports_ETC1", "GL_OES_compressed_ETC1_RGB8_texture"},
      {"gl.supports_S3TC", "GL_EXT_texture_compression_s3tc"},
      {"gl.supports_ATITC", "GL_AMD_compressed_ATC_texture"},
      {"gl.supports_PVRTC", "GL_IMG_texture_compression_pvrtc"},
      {"gl.supports_BGRA8888", "GL_IMG_texture_format_BGRA8888"},
      {"gl.supports_discard_framebuffer", "GL_EXT_discard_framebuffer"},
      {"gl.supports_OES_map_buffer", "GL_OES_mapbuffer"},
      {"gl.supports_OES_depth24", "GL_OES_depth24"},
      {"gl.supports_OES_packed_depth_stencil", "GL_OES_packed_depth_stencil"},
  };
  Configuration* c = Configuration::getInstance();
  // The full list comes first, so the two later passes also show that flags once set are cleared
  // by gathering again.
  for (const char* extensions : {kAll, "GL_OES_something_else", ""}) {
    Configuration::GPUFacts facts;
    facts.vendor = "V";
    facts.renderer = "R";
    facts.version = "OpenGL ES 2.0";
    // Set apart from the string itself, so that a driver listing nothing differs from one that has
    // no list at all.
    facts.hasExtensions = true;
    facts.extensions = extensions;
    facts.maxTextureSize = 4096;
    facts.maxTextureUnits = 16;
    c->gatherGPUInfo(facts);
    // Compares pointers, not text; this works because the loop's list holds the kAll pointer
    // itself.
    const bool all = extensions == kAll;
    for (const auto& k : cases) {
      EXPECT_EQ(c->getValue(k.key).asBool(), all) << k.key << " with \"" << extensions << "\"";
      EXPECT_EQ(c->checkForGLExtension(k.extension), all) << k.extension;
    }
    // Always the same, whatever the driver lists.
    EXPECT_TRUE(c->getValue("gl.supports_NPOT").asBool());
    EXPECT_FALSE(c->getValue("gl.supports_vertex_array_object", Value(true)).asBool());
    // The ETC and S3TC methods stay false even in the pass where gl.supports_ETC1 and
    // gl.supports_S3TC are recorded as true, so the recorded key and the method are not
    // interchangeable.
    EXPECT_FALSE(c->supportsETC());
    EXPECT_FALSE(c->supportsS3TC());
    EXPECT_TRUE(c->supportsMapBuffer());
    EXPECT_FALSE(c->supportsShareableVAO());
    EXPECT_TRUE(c->supportsNPOT());
    EXPECT_EQ(c->supportsPVRTC(), all);
    EXPECT_EQ(c->supportsATITC(), all);
    EXPECT_EQ(c->supportsBGRA8888(), all);
    EXPECT_TRUE(c->checkForGLExtension(""));  // an extension string exists
    EXPECT_EQ(c->getMaxTextureSize(), 4096);
    EXPECT_EQ(c->getValue("gl.max_texture_units").asInt(), 16);
    // The facts set no sample count; getting 0 rather than the fallback -1 shows that the key is
    // stored anyway.
    EXPECT_EQ(c->getValue("gl.max_samples_allowed", Value(-1)).asInt(), 0);
    EXPECT_EQ(c->getValue("gl.renderer").asString(), "R");
  }

  Configuration::GPUFacts none;  // a driver without an extension string
  c->gatherGPUInfo(none);
  // Here even the empty name is not found, while an empty but present extension string matched it
  // above.
  EXPECT_FALSE(c->checkForGLExtension(""));
  EXPECT_FALSE(c->getValue("gl.supports_PVRTC", Value(true)).asBool());
}

TEST_F(ConfigurationTest, GathersFromARealContext) {
  Configuration* c = Configuration::getInstance();
  {
    // The context lives only in this block, so the checks after it can read nothing but stored
    // values.
    test::HeadlessGL gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    c->gatherGPUInfo();
  }
  // The record outlives the context it was read from.
  EXPECT_FALSE(c->getValue("gl.vendor").asString().empty());
  EXPECT_FALSE(c->getValue("gl.version").asString().empty());
  // Actual limits depend on the driver, so only low floors are checked.
  EXPECT_GE(c->getMaxTextureSize(), 64);
  EXPECT_GE(c->getMaxTextureUnits(), 2);
  EXPECT_EQ(c->getValue("gl.max_samples_allowed").asInt(), 0);  // no APPLE multisampling here
  // A bare prefix is enough, because the check looks for text within the extension string, not for
  // a whole name.
  EXPECT_TRUE(c->checkForGLExtension("GL_OES"));
  EXPECT_TRUE(c->supportsNPOT());
}

}  // namespace
}  // namespace gx
