// Gradients and custom colours over the model's shared definitions, and the conversion of colour
// samples to RGB by the render service's colour management.
#include "host/suites/ColorSuites.h"

#include <span>

#include "app/render/Colour.h"
#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "app/suites/PaintConversion.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Answers a plug-in's questions about gradients and custom colours straight from the model, and
// turns single colour samples into RGB. Gradient and custom colour handles are turned back into
// model objects, whose fields are copied into structures the caller supplies, so nothing here has
// to be released. The gradient type is passed on as the model enumerator's number, so the two
// enumerations must agree. Sample conversion uses no document, only the system colour converter.
const AIGradientSuite gradientSuite{
    .GetGradientType = [](AIGradientHandle gradient, int16_t* type) -> AIErr {
      *type = static_cast<int16_t>(toGradient(gradient)->type);
      return kNoErr;
    },
    .GetGradientStopCount = [](AIGradientHandle gradient, int16_t* count) -> AIErr {
      *count = static_cast<int16_t>(toGradient(gradient)->stops.size());
      return kNoErr;
    },
    .GetNthGradientStop = [](AIGradientHandle gradient, int16_t n, AIGradientStop* stop) -> AIErr {
      const auto& stops = toGradient(gradient)->stops;
      // The sign is tested first because a negative n cast to size_t would become a huge index.
      // With three stops, 0 to 2 are accepted and 3 is refused, leaving the caller's stop
      // untouched.
      if (n < 0 || static_cast<size_t>(n) >= stops.size()) return kBadParameterErr;
      const model::GradientStop& source = stops[static_cast<size_t>(n)];
      stop->midPoint = source.midPoint;
      stop->rampPoint = source.rampPoint;
      // The current document is passed along with the colour, so it must be set in the host
      // context before stops are read.
      stop->color = toHostColour(*hostContext().document, source.colour);
      stop->opacity = source.opacity;
      return kNoErr;
    },
};

const AICustomColorSuite customColourSuite{
    .GetCustomColor = [](AICustomColorHandle handle, AICustomColor* definition) -> AIErr {
      const model::CustomColour& colour = *toCustomColour(handle);
      const double* v = colour.values;
      // The kind decides which member of c is filled: three values for Rgb, four for any other
      // kind. A reader must test kind before it touches c.
      if (colour.kind == model::CustomColour::Kind::Rgb) {
        definition->kind = kCustomThreeColor;
        definition->c.rgb = {v[0], v[1], v[2]};
      } else {
        definition->kind = kCustomFourColor;
        definition->c.f = {v[0], v[1], v[2], v[3]};
      }
      return kNoErr;
    },
};

// Maps a host colour space to the converter's and sets how many floats one sample holds. For a
// space not listed it returns false and leaves both outputs as they were.
bool toSampleSpace(AIColorConversionSpace space, render::SampleSpace& sampleSpace, size_t& components) {
  switch (space) {
    case kAIGrayColorSpace:
      sampleSpace = render::SampleSpace::Gray;
      components = 1;
      return true;
    case kAIRGBColorSpace:
      sampleSpace = render::SampleSpace::Rgb;
      components = 3;
      return true;
    case kAICMYKColorSpace:
      sampleSpace = render::SampleSpace::Cmyk;
      components = 4;
      return true;
  }
  return false;
}

const AIColorConversionSuite colourConversionSuite{
    .ConvertSampleColor = [](AIColorConversionSpace srcSpace, const AISampleComponent* src,
                             AIColorConversionSpace dstSpace, AISampleComponent* dst, int32_t /*options*/,
                             AIBoolean* inGamut) -> AIErr {
      render::SampleSpace space{};
      size_t count = 0;
      // Both spaces are checked before src is read, because count sets how much of src the span
      // covers: a CMYK sample reads four floats, and three are written to dst.
      if (dstSpace != kAIRGBColorSpace || !toSampleSpace(srcSpace, space, count)) return kBadParameterErr;
      const render::Rgb rgb = render::systemColourConverter().convertSample(space, std::span(src, count));
      dst[0] = static_cast<float>(rgb.red);
      dst[1] = static_cast<float>(rgb.green);
      dst[2] = static_cast<float>(rgb.blue);
      // The caller may pass null when it does not want the gamut answer.
      if (inGamut != nullptr) *inGamut = true;
      return kNoErr;
    },
};

}  // namespace

void registerColourSuites(SuiteRegistry& registry) {
  registry.add(kAIGradientSuite, kAIGradientSuiteVersion, &gradientSuite);
  registry.add(kAICustomColorSuite, kAICustomColorSuiteVersion, &customColourSuite);
  registry.add(kAIColorConversionSuite, kAIColorConversionSuiteVersion, &colourConversionSuite);
}

}  // namespace lumetra::suites
