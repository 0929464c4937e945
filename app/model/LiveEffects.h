// The live effects the host application gives art, by the names and keys the exporter reads: the
// host's side of how it asks the exporter for a picture.
//
// The exporter draws one live effect itself, the drop shadow, as canvas shadow properties from
// the parameters below. An object with any other live effect becomes a picture: a PNG of its
// appearance, which the render service draws with the source's own means. The SVG importer uses
// this for what the canvas cannot draw, with one effect name per reason. The exporter's side is
// export/art/RenderDecision.h; tests/unit/art/PictureContractTest.cpp fails when the two differ.
#pragma once
#include <utility>

#include "app/model/Art.h"

namespace lumetra::model {

inline constexpr const char* dropShadowEffect = "Adobe Drop Shadow";

// The drop shadow's parameters: offsets and blur in page pixels, colour, opacity from 0 to 1.
namespace dropShadowKey {
inline constexpr const char* horizontal = "horz";
inline constexpr const char* vertical = "vert";
inline constexpr const char* blur = "blur";
inline constexpr const char* colour = "sclr";
inline constexpr const char* opacity = "opac";
}  // namespace dropShadowKey

inline LiveEffect dropShadow(double horizontal, double vertical, double blur, Colour colour, double opacity) {
  return {dropShadowEffect,
          {{dropShadowKey::horizontal, horizontal},
           {dropShadowKey::vertical, vertical},
           {dropShadowKey::blur, blur},
           {dropShadowKey::colour, std::move(colour)},
           {dropShadowKey::opacity, opacity}}};
}

// Effects that ask for a picture, each for a reason the canvas cannot draw the art:
// pattern paint,
inline constexpr const char* paintPictureEffect = "SVG Paint";
// a filled and stroked object that fades as a whole (the canvas fades each paint on its own),
inline constexpr const char* opacityPictureEffect = "SVG Opacity";
// a blend with the backdrop (the canvas names the blending mode but draws normally),
inline constexpr const char* blendPictureEffect = "SVG Blend";
// and a filter other than a drop shadow.
inline constexpr const char* filterPictureEffect = "SVG Filter";
// A filter picture's parameter, 1 when the filter lights a surface (feDiffuseLighting,
// feSpecularLighting): the browser lights at one pixel per unit on any screen, so a finer picture
// for dense screens would not look as it does (export/art/RenderDecision.h).
inline constexpr const char* filterLightingKey = "lighting";

inline constexpr const char* pictureEffects[] = {paintPictureEffect, opacityPictureEffect, blendPictureEffect,
                                                 filterPictureEffect};

}  // namespace lumetra::model
