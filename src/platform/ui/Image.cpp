/*
 * Binds an image layer's fields to data. Most map straight onto members, while the enabled switch
 * is read and written through Enabled and SetEnabled, so loading takes the same path as code.
 */
#include "platform/ui/Image.h"

namespace platform {

void Image::Declare(TypeBuilder<Image>& t) {
  t.Field("sprite", &Image::sprite).Field("color", &Image::color).Field("raycastTarget", &Image::raycastTarget);
  t.Field("preserveAspect", &Image::preserveAspect).Field("clearMin", &Image::clearMin).Field("clearMax", &Image::clearMax);
  t.Custom(
      "enabled",
      [](Image& i, const nlohmann::json& j, FieldContext& ctx) {
        bool on = true;
        codec::Codec<bool>::Set(on, j, ctx);
        i.SetEnabled(on);
      },
      [](const Image& i) { return nlohmann::json(i.Enabled()); });
}

DRESSUP_REGISTER(Image)

}  // namespace platform
