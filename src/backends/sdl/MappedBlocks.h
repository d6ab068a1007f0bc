// Memory for a texture's pixels, mapped and faulted in ahead by another thread. A new texture's
// pixels are fresh pages: the first touch of each one (SDL clears them) is a page fault in which the
// kernel finds, clears and maps a page, about a millisecond per 2 MB here. Made on the main thread
// (SDL's renderer is used from one thread only) in a frame of its own, a full-screen picture's 8 MB
// cost that frame 3 to 15 ms. So the thread decoding ahead maps the block a texture will take, with
// every page faulted in, in the time between frames; the main thread offers it to SDL's next large
// allocation while it makes the texture, which then only clears pages already there.
//
// This works through SDL's own allocator hooks (SDL_SetMemoryFunctions): everything else SDL
// allocates still goes to the allocator it had, and a block freed (the texture destroyed) is
// unmapped at once, as the C library does with blocks of this size. Where there is no mmap (the
// browser) or the hooks cannot be set, Map gives nothing and textures are made as before.
#pragma once
#include <cstddef>

namespace sdlbackend::mappedblocks {

// A block: pages mapped and faulted in, not yet handed to SDL.
struct Block;

// Sets SDL's allocator hooks, once: best on the main thread before any other thread allocates
// through SDL (the texture cache does when it is made). False where blocks are not used.
bool Install();
// Any thread: a block of at least `bytes` for SDL to allocate from, or null where blocks are not used
// (or the mapping failed). Installs the hooks if that has not been done.
Block* Map(std::size_t bytes);
// Any thread: gives back a block SDL did not take.
void Unmap(Block* block);
// The next allocation SDL makes on this thread of more than half the block and at most its size
// takes the block (until Withdraw). Only one block is offered at a time.
void Offer(Block* block);
// Ends the offer. True when SDL took the block: it is SDL's now, unmapped when SDL frees it. False:
// the block is still the caller's.
bool Withdraw();
// Blocks SDL holds now (tests).
int Held();

}  // namespace sdlbackend::mappedblocks
