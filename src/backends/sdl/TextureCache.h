// Sprite pixels on one renderer. A sprite file is decoded once, converted to the renderer's native
// pixel format (fully opaque sprites to the output's own format, so copying them is a plain copy),
// and uploaded as a texture; the sprite keeps a handle to it so later frames find the texture without
// any lookup or decoding. A file that cannot be decoded is logged once and drawn as nothing.
//
// On the software renderer the texture of a plain RGB or RGBA PNG is made from the file's header
// while the file decodes, and the decoder writes its pixels straight into the texture: the picture
// is neither copied again nor uploaded on the main thread, which is what a new screen's first frame
// would otherwise wait for.
//
// On the software renderer a stretched or mirrored copy costs several times a one-to-one copy, every
// frame. So a sprite drawn at the same size (and facing) for a few frames running gets a copy made
// at exactly that size, smoothly scaled, which later frames copy one to one. A size that keeps
// changing (a pulsing button) is drawn stretched instead; copies unused for a while are dropped.
//
// Memory is kept to a budget: once the pictures held (with their fitted copies) pass it, the ones
// drawn longest ago are dropped until they fit again. A picture drawn in the current frame is never
// dropped, so the screen on show keeps everything it draws (its pictures are decoded once while it is
// shown) even when it alone needs more than the budget; the pictures of the screens that have gone
// are the first to go, and those of a recent screen stay while they fit, so coming back to it draws
// its first frame at once. A dropped picture's sprites notice it and decode the file again if drawn.
//
// On the software renderer a large picture drawn only through fitted copies for a while (a
// full-screen backdrop on a canvas smaller than the art, a cover drawn at half its size) keeps just
// its copies: its largest copy takes the place of the file's picture, and smaller copies made later
// are made from it, so the frames drawn look the same with a quarter of the pixels held. Asked for
// larger than that copy, the file is decoded again: ahead, when the next screen wants it and the
// screen on show no longer draws it, or else in the frame that draws it (which then keeps it
// whole); a picture of part of the screen (the kept cover) decodes those of its pictures first.
//
// Files can be decoded ahead of the frame that first draws them (the next screen's while the splash
// or a transition plays, the album's next cover): on a thread of their own at low priority,
// which on a single core works in the time the main thread leaves between frames. Their textures are
// made on the main thread, about 2 MB a frame, from pages that thread has mapped for them first
// (MappedBlocks.h), so no frame pays for a whole screen's nor for fresh pages. Without threads (the
// browser) the files are decoded on the main thread, one at the end of each frame. They are taken in
// the order asked for while they fit the budget and an allowance beyond it beside what is held and
// under way; room is made for them (pictures not drawn lately go first, the screens before the one
// on show), and those that still do not fit wait until pictures are dropped or drawn, or are decoded
// when first drawn. The files taken in are held whatever the budget until they are drawn; one drawn
// before it is ready is waited for, never decoded twice.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/MappedBlocks.h"
#include "platform/assets/Sprite.h"

namespace sdlbackend {

class TextureCache {
 public:
  struct Fitted {
    int width = 0, height = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Texture* texture = nullptr;  // null until asked for often enough
    int requests = 0;
    long long lastUsed = 0;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;  // null when the file could not be decoded
    int width = 0, height = 0;       // stored pixels
    bool opaque = false;             // every pixel fully opaque: can be copied without blending
    std::vector<Fitted> fitted;
    std::string file;
    long long lastUsed = 0;  // the frame it was last asked for
    bool wanted = false;     // asked for ahead last and not drawn since: kept whatever the budget
    // The stored pixels are the largest fitted copy, not the file's picture (see Reduce).
    bool reduced = false;
    // Decoded again after being reduced: when drawn larger, it keeps the file's picture from then
    // on; when wanted ahead, until the pictures wanted change.
    bool keepsWhole = false;
    bool wantedWhole = false;
    long long drawnWhole = 0;  // the frame the stored pixels were last drawn themselves (not a copy)
  };

  // Frames running a size must be asked for before a fitted copy is made.
  static constexpr int kFitAfterFrames = 3;
  static constexpr long long kDropFittedAfterFrames = 120;
  // A picture of at least this many bytes, drawn only through fitted copies for this many frames
  // running, keeps only its largest copy (and its others) in place of the file's picture.
  static constexpr long long kReduceFromBytes = 1LL << 20;
  static constexpr long long kReduceAfterFrames = 30;
  // Bytes of pixels kept before the least recently drawn pictures are dropped: the busiest screen's
  // pictures and a previous screen's at the full canvas.
  static constexpr long long kDefaultBudgetBytes = 32LL << 20;
  // Bytes beyond the budget that pictures wanted ahead may take, beside what is held: the next
  // screen's (or the album's next cover) beside the one on show. Larger lets the process's peak
  // grow with each screen's; smaller leaves the album's next cover to be decoded when turned to.
  static constexpr long long kDefaultAheadAllowanceBytes = 48LL << 20;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for a sprite, decoding its file on first use. Never null; check entry->texture.
  Entry* Get(platform::Sprite& sprite);
  // Decodes the files of these sprites that are not decoded yet several at a time (a new screen's
  // pictures), so the frame that first shows them waits for the slowest one rather than for all.
  // `meanwhile` runs on this thread while they decode. With `makeRoom`, the pictures these sprites
  // do not use are dropped first, as far as needed for the new ones to fit the budget beside what
  // stays. With `whole`, the reduced pictures among them are decoded again too (they are about to
  // be drawn at a size of their own, such as a kept picture's).
  void Preload(const std::vector<platform::Sprite*>& sprites, const std::function<void()>& meanwhile = {}, bool makeRoom = true,
               bool whole = false);
  // On the software renderer, the entry's pixels at exactly width x height with the flip applied,
  // once that has been asked for in kFitAfterFrames frames; otherwise null (draw the texture itself).
  SDL_Texture* FittedCopy(Entry& entry, int width, int height, SDL_RendererFlip flip);
  // Drops fitted copies no longer used, then pictures over the budget; takes in the files decoded
  // ahead and makes the next one's texture. Call once per frame.
  void EndFrame();
  // Call once the frame is presented: the thread decoding ahead is woken for new files only then,
  // as the main thread is about to wait for its next frame. Woken while the main thread still
  // works (its drawing happens in the present), even an idle-class thread is given a whole
  // scheduler tick of that frame on a single core (4 ms here). Where this is not called, the
  // thread is woken at the next frame's end instead.
  void Presented();
  // Decodes these files ahead of their first draw (see above); they replace the files asked for
  // ahead before, and those no longer named that have not begun decoding are not decoded. A file
  // that cannot be decoded ahead is left to its first draw, which reports it.
  void DecodeAhead(const std::vector<std::string>& files);
  // Files asked for ahead that are not decoded yet.
  int AheadPending() const;
  // Waits until every file asked for ahead is decoded and taken in (tests, tools).
  void FinishAhead();
  void SetBudget(long long bytes) { budget_ = bytes; }
  void SetAheadAllowance(long long bytes) { aheadAllowance_ = bytes; }

  // Pictures that keep only their fitted copies now.
  int ReducedFiles() const;
  // Files decoded so far (a dropped file decoded again counts again), ahead or not.
  int Decodes() const { return decodes_; }
  // Of those, the files decoded ahead.
  int DecodesAhead() const { return decodesAhead_; }
  // Fitted copies made so far.
  int FittedCopies() const { return fittedMade_; }
  // Files whose pictures are held now, and the bytes of pixels held (pictures and fitted copies).
  int HeldFiles() const { return static_cast<int>(byFile_.size()); }
  long long HeldBytes() const { return heldBytes_; }

 private:
  // Decoded pixels in the format they will be kept in (or why there are none).
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    std::string error;
  };
  // One file on its way to a texture.
  struct Load {
    std::string file;
    // Made ahead from the file's header, locked for the decoder to fill; or null.
    SDL_Texture* texture = nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    Uint32 format = 0;
    int width = 0, height = 0;
    long long bytes = 0;   // what its picture will hold, as far as its header tells
    bool written = false;  // the decoder filled `texture` (`opaque` then tells its pixels)
    bool opaque = false;
    bool noLibrary = false;  // the file needed the picture library, which is missing
    Decoded decoded;         // otherwise what the decoder made
    // Ahead: the pages its texture will take, mapped by the thread (see MappedBlocks.h); and
    // whether Prepare has run.
    mappedblocks::Block* block = nullptr;
    bool prepared = false;
  };
  // The thread decoding ahead and its queue.
  struct Ahead;
  static int AheadWork(void* cache);
  // Main thread: keeps the entries of the files decoded ahead; false when there were none.
  bool CollectAhead();
  // Main thread: the files queued ahead sent to the thread for their pages, the textures of those
  // whose pages are mapped made (about kAheadBytesPerFrame a frame) and sent to be decoded into;
  // without a thread, the next file's texture made and the file decoded.
  void AdvanceAhead();
  // A file about to be decoded for a frame: waited for when it is being decoded ahead (true: it is
  // held now), taken off the queue when it is only queued (false: decode it now).
  bool TakeAhead(const std::string& file);
  // Main thread: the bytes the files under way ahead will hold.
  long long AheadBytes() const;
  // Main thread: queues the files named ahead in turn while they fit the budget and the allowance
  // beside what is held and under way, dropping pictures last drawn before frame `keepFrom` for them.
  void QueueAhead(long long keepFrom);
  void Keep(const std::string& file, Entry entry);
  // A load given up: its texture destroyed, its pixels freed.
  static void Drop(Load& load);
  // Decodes these files (several at a time when there are several) and keeps their entries.
  void LoadFiles(const std::vector<std::string>& files, const std::function<void()>& meanwhile = {});
  // Main thread: the texture a file's pixels can be decoded into, where the renderer allows it
  // (from the load's block when it has one).
  void Prepare(Load& load);
  // Any thread: the block the texture Prepare would make takes, mapped and faulted in.
  void MapBlock(Load& load) const;
  // Any thread, once prepared: the file decoded, into the load's texture where it can be.
  void Decode(Load& load) const;
  // A PNG file through libpng (in builds that decode with it), straight into the load's texture when
  // the file fits it, otherwise into one surface converted the general way.
  void DecodePng(Load& load) const;
  // A surface from SDL_image written into the load's texture when it fits, otherwise converted the
  // general way (the surface is taken over).
  void Place(Load& load, SDL_Surface* surface) const;
  Decoded Convert(SDL_Surface* surface, const std::string& file) const;
  // Main thread: the entry for a placed load.
  Entry Finish(Load& load);
  Entry Finish(const std::string& file, Decoded decoded);
  SDL_Texture* Upload(SDL_Surface* surface);
  SDL_Texture* MakeFitted(const Entry& entry, int width, int height, SDL_RendererFlip flip);
  // The entry keeps its largest fitted copy in place of the file's picture when that copy is
  // at most half its size and every draw for a while has been through fitted copies.
  void Reduce(Entry& entry);
  // A reduced entry asked for larger than its copy: the file decoded again into it. False when that
  // failed (the copy stays).
  bool Restore(Entry& entry);
  // The file's picture, decoded again, back in a reduced entry (which keeps its copies).
  void Unreduce(Entry& entry, const Entry& whole);
  // The file is held with its own picture (not reduced).
  bool HeldWhole(const std::string& file) const;
  // Whether a file asked for ahead is to be decoded: it is not held, or held reduced to a copy
  // smaller than the canvas (the next screen may draw it larger; see QueueAhead).
  bool WorthDecodingAhead(const std::string& file) const;
  // Counts one more frame of asking for `f`; true once it has been asked for often enough.
  bool Due(Fitted& f) const;
  // Drops the least recently drawn pictures not drawn in this frame until at most `bytes` are held.
  void Trim(long long bytes);
  // The same, keeping also whatever was drawn in frame `keepFrom` or later.
  void Trim(long long bytes, long long keepFrom);
  void Destroy(Entry& entry);

  SDL_Renderer* renderer_;
  Uint32 alphaFormat_ = SDL_PIXELFORMAT_ARGB8888;
  Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
  bool software_ = false;
  std::uint64_t id_;
  // Shared with the sprites' handles only weakly: a dropped entry is gone for them too.
  std::map<std::string, std::shared_ptr<Entry>> byFile_;
  std::vector<Entry*> withFitted_;
  long long frame_ = 0;
  long long budget_ = kDefaultBudgetBytes;
  long long aheadAllowance_ = kDefaultAheadAllowanceBytes;
  long long heldBytes_ = 0;
  int decodes_ = 0;
  int decodesAhead_ = 0;
  int fittedMade_ = 0;
  long long fittedBytesThisFrame_ = 0;
  std::unique_ptr<Ahead> ahead_;
};

}  // namespace sdlbackend
