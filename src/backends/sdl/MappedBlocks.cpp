/*
 * Stands between SDL and its allocator: the wrappers can hand out one block mapped beforehand and
 * pass other requests on to the functions SDL had before. Map prepares a block, then Offer and
 * Withdraw bracket the allocation on the thread that makes it. From then on the set of held
 * pointers alone tells Free and Realloc that the memory needs munmap. Without mmap, stubs decline
 * everything.
 */
#include "backends/sdl/MappedBlocks.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <new>
#include <set>
#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#define DRESSUP_MAPPED_BLOCKS 1
#endif

namespace sdlbackend::mappedblocks {

struct Block {
  std::size_t mapped;  // bytes mapped, this header included
};

#ifdef DRESSUP_MAPPED_BLOCKS
namespace {

// The header before the pixels, a multiple of every alignment SDL asks for.
constexpr std::size_t kHeader = 64;

struct Previous {
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};
// Filled by Install before the wrappers are set, since they call through it.
Previous previous;

// The blocks SDL holds, by the pointer it was given.
std::mutex heldMutex;
std::set<void*>* held = new std::set<void*>();  // never destroyed: SDL may free after static destruction
std::atomic<int> heldCount{0};

// Kept per thread, so that an allocation made meanwhile on another thread cannot take this offer.
thread_local Block* offered = nullptr;
thread_local bool taken = false;

std::size_t Usable(const Block* b) { return b->mapped - kHeader; }
Block* BlockOf(void* pointer) { return reinterpret_cast<Block*>(static_cast<char*>(pointer) - kHeader); }

// True (and the block unmapped) when `pointer` is a block SDL took.
bool FreeHeld(void* pointer) {
  // Almost every free in SDL comes through here; the count spares it the mutex while no block is
  // held.
  if (heldCount.load(std::memory_order_acquire) == 0) return false;
  {
    std::lock_guard<std::mutex> lock(heldMutex);
    // The pointer leaves the set before the unmapping: afterwards a new mapping may get the same
    // address and must not be mistaken for a held block.
    if (held->erase(pointer) == 0) return false;
    heldCount.fetch_sub(1, std::memory_order_release);
  }
  Block* b = BlockOf(pointer);
  munmap(b, b->mapped);
  return true;
}

void* SDLCALL Malloc(std::size_t size) {
  // The lower bound keeps small allocations made along with the texture from using up the offer.
  // With 8192 bytes mapped, 8128 are usable, so sizes from 4065 to 8128 take the block.
  if (Block* b = offered; b && !taken && size > Usable(b) / 2 && size <= Usable(b)) {
    taken = true;
    void* pointer = reinterpret_cast<char*>(b) + kHeader;
    std::lock_guard<std::mutex> lock(heldMutex);
    held->insert(pointer);
    heldCount.fetch_add(1, std::memory_order_release);
    return pointer;
  }
  return previous.malloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t size) { return previous.calloc(count, size); }

void* SDLCALL Realloc(void* pointer, std::size_t size) {
  if (!pointer || heldCount.load(std::memory_order_acquire) == 0) return previous.realloc(pointer, size);
  bool ours;
  {
    std::lock_guard<std::mutex> lock(heldMutex);
    ours = held->count(pointer) > 0;
  }
  if (!ours) return previous.realloc(pointer, size);
  // The previous realloc does not know mapped memory, so the contents move to an ordinary
  // allocation. If that fails the old block stays valid and held, as realloc's contract demands.
  void* moved = previous.malloc(size);
  if (!moved) return nullptr;
  SDL_memcpy(moved, pointer, SDL_min(size, Usable(BlockOf(pointer))));
  FreeHeld(pointer);
  return moved;
}

void SDLCALL Free(void* pointer) {
  if (pointer && !FreeHeld(pointer)) previous.free(pointer);
}

}  // namespace

bool Install() {
  // A static's initialiser runs once even when threads arrive together, and a failure is
  // remembered, not retried.
  static const bool installed = [] {
    SDL_GetMemoryFunctions(&previous.malloc, &previous.calloc, &previous.realloc, &previous.free);
    return previous.malloc && previous.calloc && previous.realloc && previous.free &&
           SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) == 0;
  }();
  return installed;
}

Block* Map(std::size_t bytes) {
  if (!Install()) return nullptr;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounds up to whole pages, header included: with 4096-byte pages, 100 bytes give (100 + 64 +
  // 4095) / 4096 = 1 page, and 4096 bytes need 2.
  const std::size_t mapped = (bytes + kHeader + page - 1) / page * page;
  // MAP_POPULATE: every page is faulted in here, on the calling thread.
  void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  return new (p) Block{mapped};
}

void Unmap(Block* block) {
  if (block) munmap(block, block->mapped);
}

void Offer(Block* block) {
  offered = block;
  taken = false;
}

bool Withdraw() {
  offered = nullptr;
  return std::exchange(taken, false);
}

int Held() { return heldCount.load(); }

#else

bool Install() { return false; }
Block* Map(std::size_t) { return nullptr; }
void Unmap(Block*) {}
void Offer(Block*) {}
bool Withdraw() { return false; }
int Held() { return 0; }

#endif

}  // namespace sdlbackend::mappedblocks
