// The test program's global set-up: releases the font caches at the end so the leak checker
// of the sanitizer build reports only real leaks.
#include <gtest/gtest.h>

#include "art/art_canvas.h"

namespace {

struct ArtCacheRelease : testing::Environment {
  void TearDown() override { ReleaseArtCaches(); }
};

const testing::Environment* const Registered =
    testing::AddGlobalTestEnvironment(new ArtCacheRelease);

}  // namespace
