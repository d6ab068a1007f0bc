#include "backends/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "backends/sdl/AdOverlay.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/i18n/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace sdlbackend {
namespace {
using platform::Color;
using platform::Rect;

constexpr Color kBackdrop{0, 0, 0, 1};
// Below an eighth of full opacity a picture cannot be made out over the screen behind it, yet it costs
// a blended pass over its pixels like any other: it is not drawn.
constexpr float kMinVisibleAlpha = 32.0f / 255.0f;
constexpr Color kControlFace{1, 1, 1, 0.95f};
// An open list lies over buttons: nothing under it may show through, or a child reads an OK in it.
constexpr Color kListFace{1, 1, 1, 1};
constexpr Color kControlFrame{0.72f, 0.5f, 0.7f, 1};
constexpr Color kControlInk{0.3f, 0.2f, 0.35f, 1};
constexpr Color kTrack{0.9f, 0.82f, 0.9f, 1};
constexpr Color kAccent{0.95f, 0.45f, 0.7f, 1};
constexpr Color kHighlight{1, 0.88f, 0.95f, 1};
// How wide a scroll bar looks, in canvas units, whatever the width it takes taps over.
constexpr float kScrollbarLook = 48;

// Darkens or lightens by k without touching opacity, which has its own factor; a pressed button
// uses k = 0.8.
Color Times(Color c, float k, float alpha = 1) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }

// The look of a control that cannot be used now.
Color Greyed(Color c) {
  // The average of the channels, darkened, replaces all three, so hue is lost. kAccent (0.95,
  // 0.45, 0.7) averages 0.7 and becomes grey 0.49 at opacity 0.8.
  const float grey = (c.r + c.g + c.b) / 3 * 0.7f;
  return {grey, grey, grey, c.a * 0.8f};
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A stable pseudo-random number in [0, 1) for sparkle `index`, stream `salt`.
float Hash01(std::uint32_t index, std::uint32_t salt) {
  // Depends on nothing but its arguments, so a sparkle gets the same numbers in each frame and no
  // per-particle state is stored. Different salts give one sparkle separate values for angle,
  // reach and size. Keeping the top 24 bits lets the float hold the value exactly, which keeps the
  // result below 1.
  std::uint32_t h = index * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// A rectangle that merely touches an output edge, or has no area, counts as not visible.
bool Visible(const SDL_FRect& r, const CanvasView& v) {
  return r.w > 0 && r.h > 0 && r.x < static_cast<float>(v.OutputWidth()) && r.y < static_cast<float>(v.OutputHeight()) && r.x + r.w > 0 &&
         r.y + r.h > 0;
}

// A control whose object shows a picture of its own (the content's art for the box, track or frame):
// the drawer then adds only what changes (value, handle, check, text), not its default look.
bool Skinned(const platform::GameObject* o) {
  // A disabled image, or one without a sprite, does not count: the control then keeps its default
  // look.
  const auto* image = o->GetComponent<platform::Image>();
  return image && image->Enabled() && image->sprite;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer) : renderer_(renderer), painter_(renderer), textures_(renderer), text_(renderer) {}

// All three append to the same vector. The pointer is kept, so the vector must outlive the
// recording; null ends it.
void SceneDrawer::Record(std::vector<SpriteDraw>* into) {
  record_ = into;
  painter_.Record(into);
  text_.Record(into);
}

void SceneDrawer::DrawFrame(int outputWidth, int outputHeight) {
  // The pictures the game expects to show next are decoded while this screen plays (unless held).
  if (const std::uint64_t wanted = platform::PicturesAhead::Generation(); wanted != aheadGeneration_ && !holdAhead_) {
    aheadGeneration_ = wanted;
    textures_.DecodeAhead(platform::PicturesAhead::WantedFiles());
  }
  painter_.SetView(CanvasView(outputWidth, outputHeight));
  openLists_.clear();
  std::vector<platform::GameObject*> roots;
  for (platform::Scene* scene : platform::Engine::LoadedScenes())
    for (auto& root : scene->Roots()) roots.push_back(root.get());
  // A new screen's pictures are decoded together before its first frame (which is cleared meanwhile).
  if (platform::Engine::ActiveScene() != shownScene_) {
    shownScene_ = platform::Engine::ActiveScene();
    Preload(roots);
  } else {
    painter_.Clear(kBackdrop);
  }
  // A wide window shows the portrait game as a box in its middle: nothing of the scene beside it.
  const bool boxed = painter_.View().Boxed();
  if (boxed) painter_.PushClip(painter_.View().Backdrop());
  for (platform::GameObject* root : roots) DrawObject(*root);
  for (const platform::Dropdown* d : openLists_) DrawDropdownList(*d);
  if (boxed) painter_.PopClip();
  DrawOverlay();
  painter_.BeforeDraw();  // a frame that drew nothing is still cleared
  AdOverlay::Draw(painter_, text_, platform::adsdk::MobileAds::Network().Screen());
  text_.EndFrame();
  textures_.EndFrame();
}

void SceneDrawer::DrawSubtree(platform::GameObject& root, const platform::Rect& area, int outputWidth, int outputHeight) {
  const CanvasView frameView = painter_.View();  // the window's, between its frames
  painter_.SetView(CanvasView(outputWidth, outputHeight, area));
  openLists_.clear();
  // The pictures of the screen on show stay: the subtree is mostly drawn from them.
  Preload({&root}, false);
  DrawObject(root);
  for (const platform::Dropdown* d : openLists_) DrawDropdownList(*d);
  painter_.BeforeDraw();
  openLists_.clear();
  painter_.SetView(frameView);
}

void SceneDrawer::Preload(const std::vector<platform::GameObject*>& roots, bool makeRoom) {
  std::vector<platform::Sprite*> sprites;
  std::vector<const platform::Text*> texts;
  std::function<void(platform::GameObject&)> collect = [&](platform::GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (const auto* image = o.GetComponent<platform::Image>(); image && image->Enabled() && image->sprite)
      sprites.push_back(image->sprite.get());
    for (auto& c : o.Components())
      if (const auto* text = dynamic_cast<const platform::Text*>(c.get()); text && text->Enabled()) texts.push_back(text);
    for (auto& child : o.Children()) collect(*child);
  };
  for (platform::GameObject* root : roots) collect(*root);
  textures_.Preload(
      sprites,
      [&] {
        painter_.Clear(kBackdrop);
        for (const platform::Text* text : texts) DrawText(*text, true);
      },
      // A picture of part of the screen is drawn at a size of its own, mostly larger than the
      // screen draws it: the pictures kept at their drawn size are decoded whole for it.
      makeRoom, !makeRoom);
}

// Paints an object's components in their order and then its children, so children cover their
// parent and later siblings cover earlier ones.
void SceneDrawer::DrawObject(platform::GameObject& o) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  for (auto& c : o.Components()) {
    if (!c->Enabled()) continue;
    platform::Component* comp = c.get();
    // The first matching type wins, so a class derived from one of these takes its base's branch.
    // Button has no branch of its own: DrawImage looks it up on the same object to choose the
    // tint.
    if (auto* image = dynamic_cast<platform::Image*>(comp)) DrawImage(*image, o);
    else if (auto* text = dynamic_cast<platform::Text*>(comp)) DrawText(*text);
    else if (auto* slider = dynamic_cast<platform::Slider*>(comp)) DrawSlider(*slider);
    else if (auto* toggle = dynamic_cast<platform::Toggle*>(comp)) DrawToggle(*toggle);
    else if (auto* dropdown = dynamic_cast<platform::Dropdown*>(comp)) DrawDropdownBox(*dropdown);
    else if (auto* bar = dynamic_cast<platform::Scrollbar*>(comp)) DrawScrollbar(*bar);
    else if (auto* particles = dynamic_cast<platform::ParticleSystem*>(comp)) DrawParticles(*particles);
  }
  if (o.ChildCount() == 0) return;
  const bool clips = o.ClipsChildren();
  // The clip is pushed after the object's own components are drawn, so it limits the children and
  // not the object itself. If nothing of it remains visible, the whole branch is skipped, but the
  // pop still has to happen to keep the stack balanced.
  if (clips) painter_.PushClip(painter_.View().ToPixels(o.Rect()->WorldRect()));
  if (!painter_.ClippedAway())
    for (std::size_t i = 0; i < o.ChildCount(); ++i) DrawObject(*o.Children()[i]);
  if (clips) painter_.PopClip();
}

void SceneDrawer::Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend) {
  // Only an unblended copy may be announced as an opaque cover. A blended one lets what lies
  // beneath show through, so the pending clear must still happen.
  painter_.BeforeDraw(blend == SDL_BLENDMODE_NONE ? &dst : nullptr);
  // SDL keeps colour, opacity and blend mode on the texture itself, so they are set for each copy;
  // otherwise a shared texture would carry over the tint of its last use.
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  SDL_SetTextureBlendMode(texture, blend);
  // The plain copy is the fast path in every renderer; the flipping one only where needed.
  if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  else SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, flip);
  if (record_) record_->push_back({texture, dst, flip, mod, blend});
}

void SceneDrawer::DrawSprite(platform::Sprite& sprite, SDL_FRect box, bool mirrorX, bool mirrorY, Color tint) {
  // Tested before the cache is asked, so a nearly invisible picture does not cause a texture
  // lookup.
  if (tint.a < kMinVisibleAlpha) return;
  TextureCache::Entry* entry = textures_.Get(sprite);
  if (!entry->texture || sprite.width <= 0 || sprite.height <= 0) return;
  // A cropped sprite's pixels sit in a part of its full canvas; that part of the box gets them.
  const float kx = box.w / static_cast<float>(sprite.width), ky = box.h / static_cast<float>(sprite.height);
  // Mirroring moves the trimmed part to the other side of the full canvas. With a sprite 200 wide,
  // a trim at x 20 of width 100 and a box 400 wide, kx is 2: the part starts 40 into the box, or
  // (200 - 20 - 100) * 2 = 160 when mirrored, and is 200 wide either way.
  const Rect t = sprite.trim;
  const float tx = mirrorX ? static_cast<float>(sprite.width) - t.x - t.w : t.x;
  const float ty = mirrorY ? static_cast<float>(sprite.height) - t.y - t.h : t.y;
  const SDL_FRect dst{box.x + tx * kx, box.y + ty * ky, t.w * kx, t.h * ky};
  if (!Visible(dst, painter_.View())) return;
  const SDL_Color mod{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  // Blending is skipped only when the picture is opaque and the tint's opacity rounds to 255. Such
  // a copy can also spare the painter its clear.
  const SDL_BlendMode blend = entry->opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  const auto flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // The flip is handed to FittedCopy, so this draw passes none; flipping again would undo it.
  // Position and size are rounded to whole pixels, so a copy of w by h lands pixel for pixel: x
  // 10.4 and width 99.6 become 10 and 100.
  if (SDL_Texture* fitted = textures_.FittedCopy(*entry, w, h, flip)) {
    Copy(fitted, {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)}, SDL_FLIP_NONE, mod, blend);
    return;
  }
  Copy(entry->texture, dst, flip, mod, blend);
}

void SceneDrawer::DrawImage(const platform::Image& image, platform::GameObject& o) {
  if (!o.Rect()) return;
  bool mirrorX = false, mirrorY = false;
  // WorldRect also reports through its two arguments whether the object is mirrored on each axis,
  // which DrawSprite needs to flip the picture and its trim.
  SDL_FRect box = painter_.View().CoverIfFullCanvas(o.Rect()->WorldRect(&mirrorX, &mirrorY));
  Color tint = image.color;
  if (const auto* button = o.GetComponent<platform::Button>(); button && button->Enabled()) {
    // Being unusable takes precedence over being pressed. The tint is settled before the opacity
    // test, so greying can push a faint image below the limit: 0.15 * 0.8 = 0.12 is under 32/255.
    if (!button->interactable) tint = Greyed(tint);
    else if (button->Pressed()) tint = Times(tint, 0.8f);
  }
  // An image without a sprite is a flat rectangle in its tint.
  if (!image.sprite) {
    if (Visible(box, painter_.View()) && tint.a >= kMinVisibleAlpha) painter_.Fill(box, tint);
    return;
  }
  platform::Sprite& sprite = *image.sprite;
  // Fits the largest box of the sprite's proportions and centres it. A 200 by 100 sprite in a 300
  // by 300 box has aspect 2, so w = min(300, 600) = 300, h = 150, and it moves down by 75. The
  // size tests keep the divisions away from zero.
  if (image.preserveAspect && sprite.width > 0 && sprite.height > 0 && box.w > 0 && box.h > 0) {
    const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    const float w = std::min(box.w, box.h * aspect), h = w / aspect;
    box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  DrawSprite(sprite, box, mirrorX, mirrorY, tint);
}

void SceneDrawer::DrawText(const platform::Text& text, bool renderOnly) {
  const platform::GameObject* o = text.Object();
  if (!o->Rect() || text.text.empty() || text.color.a <= 0) return;
  const Rect world = o->Rect()->WorldRect();
  const platform::Vector2 size = o->Rect()->RectSize();
  if (size.x <= 0 || size.y <= 0) return;
  const SDL_FRect box = painter_.View().ToPixels(world);
  if (!Visible(box, painter_.View())) return;
  // Runs are laid out in the label's own units; the object's scale stretches them with the rect.
  const float kx = box.w / size.x, ky = box.h / size.y;
  if (!renderOnly) painter_.BeforeDraw();
  for (const platform::TextRun& run : text.Layout()) {
    const SDL_FRect line{box.x + run.x * kx, box.y + run.y * ky, run.w * kx, run.h * ky};
    // Runs in their own colour (links, colour tags) fade with the label.
    Color c = run.color;
    if (!(c == text.color)) c.a *= text.color.a;
    const float pixels = static_cast<float>(run.fontSize) * ky;
    if (renderOnly) {
      text_.Render(run.text, pixels, run.bold);
      continue;
    }
    if (text.outline.a > 0) {
      // The rim: the same letters in the outline's colour, pushed a little each way around.
      Color rim = text.outline;
      rim.a *= text.color.a;
      const float d = std::max(1.0f, pixels * 0.06f);
      for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 0.785398f;
        SDL_FRect moved = line;
        moved.x += std::cos(a) * d;
        moved.y += std::sin(a) * d;
        text_.Draw(run.text, pixels, run.bold, rim, moved, 0);
      }
    }
    text_.Draw(run.text, pixels, run.bold, c, line, 0);
  }
}

void SceneDrawer::DrawSlider(const platform::Slider& slider) {
  const platform::GameObject* o = slider.Object();
  if (!o->Rect()) return;
  const SDL_FRect r = painter_.View().ToPixels(o->Rect()->WorldRect());
  if (!Visible(r, painter_.View())) return;
  const float trackH = std::max(4.0f, r.h * 0.3f);
  const float handleR = std::max(4.0f, r.h * 0.45f);
  const bool fromRight = platform::Slider::FillsFromRight();
  const float amount = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
  const float x = r.x + r.w * (fromRight ? 1 - amount : amount);
  const float cy = r.y + r.h / 2;
  const Color accent = slider.interactable ? kAccent : Greyed(kAccent);
  if (!Skinned(o)) painter_.Fill({r.x, cy - trackH / 2, r.w, trackH}, kTrack);
  // The filled part, from the start (the left end, the right one in a right-to-left language) to the
  // handle, over a track picture too: it shows how loud.
  const float fillH = Skinned(o) ? trackH * 0.8f : trackH;
  if (fromRight) {
    const float end = r.x + r.w - fillH / 2;
    painter_.Disc({end, cy}, fillH / 2, accent);
    painter_.Fill({x, cy - fillH / 2, std::max(0.0f, end - x), fillH}, accent);
  } else {
    painter_.Disc({r.x + fillH / 2, cy}, fillH / 2, accent);
    painter_.Fill({r.x + fillH / 2, cy - fillH / 2, std::max(0.0f, x - r.x - fillH / 2), fillH}, accent);
  }
  painter_.Disc({x, cy}, handleR, kControlFrame);
  painter_.Disc({x, cy}, handleR * 0.8f, slider.interactable ? kControlFace : Greyed(kControlFace));
}

void SceneDrawer::DrawToggle(const platform::Toggle& toggle) {
  const platform::GameObject* o = toggle.Object();
  if (!o->Rect()) return;
  const SDL_FRect r = painter_.View().ToPixels(o->Rect()->WorldRect());
  if (!Visible(r, painter_.View())) return;
  const float side = std::min(r.w, r.h) * 0.8f;
  // The box sits centred in a square at the left end of the control. In a 300 by 50 toggle its
  // side is 40, set 5 pixels in from the left and from the top.
  const SDL_FRect boxR{r.x + (std::min(r.w, r.h) - side) / 2, r.y + (r.h - side) / 2, side, side};
  const bool live = toggle.interactable;
  if (!Skinned(o)) {
    painter_.Fill(boxR, live ? kControlFace : Greyed(kControlFace));
    painter_.Outline(boxR, side * 0.08f, live ? kControlFrame : Greyed(kControlFrame));
  }
  // The check mark is drawn over a skinned box too, since that picture does not show the value.
  if (!toggle.IsOn()) return;
  const Color ink = live ? kAccent : Greyed(kAccent);
  const float t = side * 0.14f;
  // The tick runs from the left down to its low point b, then up to the right. In a box of side 40
  // the points are (8, 20.8), (16.8, 29.6) and (32, 10.4) from its corner.
  const SDL_FPoint a{boxR.x + side * 0.2f, boxR.y + side * 0.52f}, b{boxR.x + side * 0.42f, boxR.y + side * 0.74f},
      c{boxR.x + side * 0.8f, boxR.y + side * 0.26f};
  painter_.Line(a, b, t, ink);
  painter_.Line(b, c, t, ink);
}

void SceneDrawer::DrawDropdownBox(const platform::Dropdown& dropdown) {
  const platform::GameObject* o = dropdown.Object();
  if (!o->Rect()) return;
  if (dropdown.Expanded()) openLists_.push_back(&dropdown);
  const SDL_FRect r = painter_.View().ToPixels(o->Rect()->WorldRect());
  if (!Visible(r, painter_.View())) return;
  const bool live = dropdown.interactable;
  const bool skinned = Skinned(o);
  if (!skinned) {
    painter_.Fill(r, live ? kControlFace : Greyed(kControlFace));
    painter_.Outline(r, std::max(1.0f, r.h * 0.04f), live ? kControlFrame : Greyed(kControlFrame));
  }
  const float pad = r.h * 0.25f;
  painter_.BeforeDraw();
  // Right-to-left words sit at the right of their box, as a reader of them expects.
  const std::string& shown = dropdown.ShownText();
  // A skinned box has its arrow drawn in its picture, over its right two fifths.
  const float room = platform::Dropdown::CaptionRoom({r.x, r.y, r.w, r.h}, skinned);
  text_.Draw(shown, r.h * platform::Dropdown::kCaptionSize, false, live ? kControlInk : Greyed(kControlInk), {r.x + pad, r.y, room, r.h},
             platform::Script::StartsRightToLeft(shown) ? 2 : 0);
  if (skinned) return;
  // The arrow: down while closed, up while open.
  const float ax = r.x + r.w - r.h * 0.55f, ay = r.y + r.h / 2, s = r.h * 0.16f;
  const float dir = dropdown.Expanded() ? -1.0f : 1.0f;
  painter_.Triangle({ax - s, ay - s * dir * 0.6f}, {ax + s, ay - s * dir * 0.6f}, {ax, ay + s * dir * 0.6f}, kControlFrame);
}

void SceneDrawer::DrawDropdownList(const platform::Dropdown& dropdown) {
  const CanvasView& view = painter_.View();
  const SDL_FRect list = view.ToPixels(dropdown.ListRect());
  if (!Visible(list, view)) return;
  painter_.Fill(list, kListFace);
  painter_.PushClip(list);
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
    const SDL_FRect e = view.ToPixels(dropdown.EntryRect(i));
    if (e.y > list.y + list.h || e.y + e.h < list.y) continue;
    if (i == dropdown.Value()) painter_.Fill(e, kHighlight);
    painter_.Fill({e.x, e.y + e.h - 1, e.w, 1}, kTrack);
    const float pad = e.h * 0.25f;
    const std::string& option = dropdown.options[static_cast<std::size_t>(i)];
    text_.Draw(option, e.h * 0.42f, i == dropdown.Value(), kControlInk, {e.x + pad, e.y, e.w - 2 * pad, e.h},
               platform::Script::StartsRightToLeft(option) ? 2 : 0);
  }
  painter_.PopClip();
  painter_.Outline(list, std::max(1.0f, 3 * view.Scale()), kControlFrame);
}

void SceneDrawer::DrawScrollbar(const platform::Scrollbar& bar) {
  const platform::GameObject* o = bar.Object();
  if (!o->Rect()) return;
  const SDL_FRect r = painter_.View().ToPixels(o->Rect()->WorldRect());
  if (!Visible(r, painter_.View())) return;
  const float handleH = r.h * std::clamp(bar.size, 0.05f, 1.0f);
  // A bar wider than it looks (a finger-sized hit area) is painted thin in its middle.
  const float unit = r.w / std::max(1.0f, o->Rect()->WorldRect().w);
  const float w = std::min(r.w, kScrollbarLook * unit);
  const SDL_FRect look{r.x + (r.w - w) / 2, r.y, w, r.h};
  if (!Skinned(o)) painter_.Fill(look, kTrack);
  painter_.Fill({look.x, r.y + (r.h - handleH) * std::clamp(bar.Value(), 0.0f, 1.0f), w, handleH},
                bar.interactable ? kAccent : Greyed(kAccent));
}

// Computes the burst afresh from elapsed time and sparkle index, so nothing has to be updated
// between frames.
void SceneDrawer::DrawParticles(const platform::ParticleSystem& ps) {
  // A duration of zero would be a division by zero below.
  if (!ps.IsPlaying() || !ps.emissionEnabled || ps.count <= 0 || ps.duration <= 0) return;
  const platform::GameObject* o = ps.Object();
  const platform::Vector3 at = o->WorldPosition();
  const platform::Vector2 scale = o->WorldScale();
  // Absolute values keep a mirrored object from shrinking or reversing the burst.
  const float k = (std::abs(scale.x) + std::abs(scale.y)) / 2;
  const float t = std::clamp(ps.Elapsed() / ps.duration, 0.0f, 1.0f);
  const float fly = 1 - (1 - t) * (1 - t);  // fast out, easing to a stop
  const CanvasView& view = painter_.View();
  for (int i = 0; i < ps.count; ++i) {
    const auto n = static_cast<std::uint32_t>(i);
    const float angle = Hash01(n, 1) * 6.2831853f;
    // Each sparkle ends between 35% and 100% of the radius. Halfway through, fly is 0.75, so it
    // has covered three quarters of its way.
    const float reach = ps.radius * k * (0.35f + 0.65f * Hash01(n, 2));
    // Starts at 14 to 36 canvas units times the object's scale and shrinks to half by the end,
    // while the opacity below falls to zero.
    const float size = (14 + 22 * Hash01(n, 3)) * k * (1 - 0.5f * t);
    const platform::Vector2 p{at.x + std::cos(angle) * reach * fly, at.y + std::sin(angle) * reach * fly};
    Color c = ps.color;
    c.a *= 1 - t;
    painter_.Star(view.ToPixels(p), size * view.Scale(), c);
  }
}

void SceneDrawer::DrawOverlay() {
  for (const platform::OverlayItem& item : platform::GUI::LastPass()) {
    if (!item.texture) continue;
    // The item's rectangle is in screen coordinates, so it goes through the canvas to reach output
    // pixels. The white tint leaves the texture's colours as they are.
    DrawSprite(*item.texture, painter_.View().ToPixels(CanvasView::ScreenToCanvas(item.rect)), false, false, {1, 1, 1, 1});
  }
}

}  // namespace sdlbackend
