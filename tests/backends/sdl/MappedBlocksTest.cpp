// Pages mapped ahead for a texture: SDL's next allocation the offered block fits takes it (a
// small one or one too large leaves it to its owner), a surface made meanwhile has its pixels in it,
// a freed or grown block is given back, and what a grown one held is kept.
#include "backends/sdl/MappedBlocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

namespace blocks = sdlbackend::mappedblocks;

constexpr std::size_t kBlock = 1 << 20;

class MappedBlocksTest : public testing::Test {
 protected:
  void SetUp() override {
#ifndef __linux__
    GTEST_SKIP() << "pages are mapped ahead on Linux only";
#endif
  }
};

TEST_F(MappedBlocksTest, TheOfferedBlockGoesToTheAllocationItFitsAndComesBackWhenFreed) {
  struct Case {
    const char* name;
    std::size_t asked;
    bool taken;
  };
  const Case cases[] = {{"a small allocation beside the texture", 64, false},
                        {"the texture's pixels", kBlock, true},
                        {"more than the block holds", 2 * kBlock, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blocks::Block* block = blocks::Map(kBlock);
    ASSERT_NE(block, nullptr);
    blocks::Offer(block);
    void* p = SDL_malloc(c.asked);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5a, c.asked);
    EXPECT_EQ(blocks::Withdraw(), c.taken);
    EXPECT_EQ(blocks::Held(), c.taken ? 1 : 0);
    void* next = SDL_malloc(kBlock);  // the offer is over: an allocation of another thing
    EXPECT_EQ(blocks::Held(), c.taken ? 1 : 0);
    SDL_free(next);
    SDL_free(p);
    EXPECT_EQ(blocks::Held(), 0);
    if (!c.taken) blocks::Unmap(block);
  }
}

TEST_F(MappedBlocksTest, ASurfaceMadeWhileABlockIsOfferedHasItsPixelsThereAndAGrownBlockKeepsItsBytes) {
  blocks::Block* block = blocks::Map(256 * 256 * 4 + 256);
  ASSERT_NE(block, nullptr);
  blocks::Offer(block);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(blocks::Withdraw());
  EXPECT_EQ(blocks::Held(), 1);
  EXPECT_EQ(static_cast<const Uint32*>(s->pixels)[256 * 256 - 1], 0u) << "cleared as SDL clears every surface";
  SDL_FreeSurface(s);
  EXPECT_EQ(blocks::Held(), 0);

  blocks::Offer(blocks::Map(kBlock));
  auto* bytes = static_cast<unsigned char*>(SDL_malloc(kBlock));
  ASSERT_TRUE(blocks::Withdraw());
  for (std::size_t i = 0; i < kBlock; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  bytes = static_cast<unsigned char*>(SDL_realloc(bytes, 2 * kBlock));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(blocks::Held(), 0);
  bool kept = true;
  for (std::size_t i = 0; i < kBlock; ++i) kept = kept && bytes[i] == static_cast<unsigned char>(i * 7);
  EXPECT_TRUE(kept);
  SDL_free(bytes);
}

}  // namespace
