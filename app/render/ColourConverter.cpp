// CMYK goes through lcms2 (relative colorimetric with black point compensation, the usual choice
// for showing print colours on screen); gray and RGB need no profile.
#include <algorithm>
#include <lcms2.h>

#include "app/render/Colour.h"

namespace lumetra::render {
namespace {

double clamp01(double value) {
  return std::clamp(value, 0.0, 1.0);
}

Rgb clamped(Rgb rgb) {
  return {clamp01(rgb.red), clamp01(rgb.green), clamp01(rgb.blue)};
}

// Lets callers pass short spans: an index past the end reads as 0, so a CMYK sample of two
// components has no yellow and no black.
double component(std::span<const float> components, size_t index) {
  return index < components.size() ? components[index] : 0.0;
}

// Returns null, which makes cmykToRgb use its plain formula, for an empty path, a file that does
// not open, a profile of a colour space other than CMYK, or a transform that lcms2 cannot create.
// Both profiles can be closed here because the finished transform no longer needs them.
cmsHTRANSFORM openCmykTransform(const std::string& path) {
  if (path.empty()) return nullptr;
  cmsHPROFILE cmyk = cmsOpenProfileFromFile(path.c_str(), "r");
  if (cmyk == nullptr) return nullptr;
  cmsHTRANSFORM transform = nullptr;
  if (cmsGetColorSpace(cmyk) == cmsSigCmykData) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // No cache: the converter is shared and cmsDoTransform then keeps no per-call state.
    transform = cmsCreateTransform(cmyk, TYPE_CMYK_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                   cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE);
    cmsCloseProfile(srgb);
  }
  cmsCloseProfile(cmyk);
  return transform;
}

}  // namespace

ColourConverter::ColourConverter(const std::string& cmykProfilePath) : transform_(openCmykTransform(cmykProfilePath)) {}

// This object is the transform's one owner; as copying is deleted, it is released once.
ColourConverter::~ColourConverter() {
  if (transform_ != nullptr) cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_));
}

Rgb ColourConverter::cmykToRgb(double cyan, double magenta, double yellow, double black) const {
  cyan = clamp01(cyan);
  magenta = clamp01(magenta);
  yellow = clamp01(yellow);
  black = clamp01(black);
  // Without a profile each channel is dimmed by its own ink and by black: cyan 0.2 with black 0.5
  // gives red 0.8 * 0.5 = 0.4.
  if (transform_ == nullptr) {
    return {(1 - cyan) * (1 - black), (1 - magenta) * (1 - black), (1 - yellow) * (1 - black)};
  }
  // lcms2 takes floating-point CMYK as ink percentages.
  const double ink[4] = {cyan * 100, magenta * 100, yellow * 100, black * 100};
  double rgb[3] = {0, 0, 0};
  cmsDoTransform(static_cast<cmsHTRANSFORM>(transform_), ink, rgb, 1);
  // The unbounded transform reports out-of-gamut inks beyond 0..1.
  return clamped({rgb[0], rgb[1], rgb[2]});
}

Rgb ColourConverter::convertSample(SampleSpace space, std::span<const float> components) const {
  switch (space) {
    case SampleSpace::Gray: {
      const double lightness = clamp01(component(components, 0));
      return {lightness, lightness, lightness};
    }
    case SampleSpace::Cmyk:
      return cmykToRgb(component(components, 0), component(components, 1), component(components, 2),
                       component(components, 3));
    case SampleSpace::Rgb:
      return clamped({component(components, 0), component(components, 1), component(components, 2)});
  }
  // Reached only by a value outside the enumeration; gives black.
  return {};
}

std::optional<Rgb> ColourConverter::toRgb(const model::Colour& colour,
                                          const std::vector<model::CustomColour>& customs) const {
  const double* v = colour.values;
  switch (colour.kind) {
    case model::Colour::Kind::Gray: {
      // Ink, not lightness: 0.25 gives 0.75 in all three channels, where convertSample would give
      // 0.25.
      const double lightness = clamp01(1 - v[0]);
      return Rgb{lightness, lightness, lightness};
    }
    case model::Colour::Kind::Process: return cmykToRgb(v[0], v[1], v[2], v[3]);
    case model::Colour::Kind::Rgb: return clamped({v[0], v[1], v[2]});
    case model::Colour::Kind::Custom: {
      // Checked before the list is indexed: a negative number, or one equal to the list's size,
      // names no custom colour.
      if (colour.customColour < 0 || colour.customColour >= static_cast<int>(customs.size())) return std::nullopt;
      const model::CustomColour& custom = customs[colour.customColour];
      const double* c = custom.values;
      const Rgb full = custom.kind == model::CustomColour::Kind::Process ? cmykToRgb(c[0], c[1], c[2], c[3])
                                                                         : clamped({c[0], c[1], c[2]});
      const double tint = clamp01(colour.tint);
      // With a tint of 0.5 a channel of 0.2 becomes 1 - 0.5 * 0.8 = 0.6; tint 0 gives white and
      // tint 1 the full colour.
      auto towardWhite = [tint](double channel) { return 1 - tint * (1 - channel); };
      return Rgb{towardWhite(full.red), towardWhite(full.green), towardWhite(full.blue)};
    }
    default: return std::nullopt;
  }
}

const ColourConverter& systemColourConverter() {
  // A function-local static, so the profile is opened once even when several threads arrive
  // together.
  static const ColourConverter converter;
  return converter;
}

}  // namespace lumetra::render
