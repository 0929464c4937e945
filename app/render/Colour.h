// Colour conversion of the host: gray, process (CMYK) and RGB samples, and model colours, to RGB.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/model/Paint.h"

namespace lumetra::render {

// Components 0..1.
struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class SampleSpace { Gray, Cmyk, Rgb };

// The CMYK characterisation that Debian ships with its PostScript interpreter's colour profiles.
inline constexpr const char* systemCmykProfilePath = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

class ColourConverter {
 public:
  // Converts CMYK through the profile at cmykProfilePath into sRGB; when the profile cannot be
  // opened (or the path is empty), through the naive formula r = (1 - c)(1 - k).
  explicit ColourConverter(const std::string& cmykProfilePath = systemCmykProfilePath);
  ~ColourConverter();
  ColourConverter(const ColourConverter&) = delete;
  ColourConverter& operator=(const ColourConverter&) = delete;

  bool usesCmykProfile() const { return transform_ != nullptr; }

  // A sample as the host's conversion takes it: a gray sample is a lightness (1 is white), CMYK
  // has four components and RGB three; missing components count as 0. Results are clamped to 0..1.
  Rgb convertSample(SampleSpace space, std::span<const float> components) const;

  // A model colour as it appears: gray is ink (1 is black), a custom colour's tint mixes its
  // colour with white. Pattern, gradient and none have no single colour: nullopt.
  std::optional<Rgb> toRgb(const model::Colour& colour, const std::vector<model::CustomColour>& customs) const;

 private:
  Rgb cmykToRgb(double cyan, double magenta, double yellow, double black) const;

  void* transform_ = nullptr;  // cmsHTRANSFORM, kept out of this header
};

// The converter with the system profile, built once on first use.
const ColourConverter& systemColourConverter();

}  // namespace lumetra::render
