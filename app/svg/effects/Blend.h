#pragma once
// mix-blend-mode: the page names a blending mode but draws normally, so art that blends with
// what lies behind it is drawn, together with that backdrop, as one picture the render
// service blends.

#include <memory>
#include <string_view>
#include <vector>

#include "app/model/Art.h"
#include "app/model/Document.h"
#include "app/svg/style/ComputedStyle.h"

namespace lumetra::svg {

// The art blends with its backdrop: it has a blending mode of its own, or is a group that does
// not isolate its content and holds such art.
bool blendsWithBackdrop(const model::Art& art);

// Whether the content of an element of this name and style is blended with nothing outside it.
bool isolatesContent(std::string_view elementName, const ComputedStyle& style);

// Replaces the frontmost blending child and every child behind it (its backdrop within the
// group) by one picture; the children in front stay as they are. `pushedOpacity` is the group
// opacity the import has already applied to each child: the picture takes it over, so that the
// group blends at full strength and fades as a whole.
void isolateBlends(std::vector<std::unique_ptr<model::Art>>& frontToBack, double pushedOpacity);

// isolateBlends for every layer, where a layer's blend also reaches into the layers beneath as
// long as they and the layer are drawn without options (still, one after the other, on the
// page's canvas): their art joins the picture as its backdrop and leaves their layers empty. Not
// needed for a page that blends on its canvas itself.
void isolateLayerBlends(std::vector<model::Layer>& bottomFirst, double pushedOpacity);

}  // namespace lumetra::svg
