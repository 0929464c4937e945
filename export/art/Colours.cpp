/*
 * Turns a host colour into canvas text by way of a sample in the colour's own space, which the
 * host converts to RGB and which is then cut to bytes. Writing a fill style compares that text
 * with the one remembered in the canvas's current state, so a run of objects in one colour sets it
 * once. Gradients and patterns are handed to their own writers and skip the comparison.
 */
#include "export/art/Colours.h"

#include <charconv>
#include <string>

#include "export/art/Gradients.h"
#include "export/art/Patterns.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/ColorSuites.h"

namespace CanvasExport {
namespace {

// The colour conversion's option word: the host's default rendering for on-screen colour.
constexpr int32_t conversionOptions = 2;

// A colour in the form the host's conversion takes. While hasSpace is false there is nothing to
// convert, and colourToRgb returns black without asking the host.
struct Sample {
  AIColorConversionSpace space = kAIRGBColorSpace;
  AISampleComponent components[4] = {0, 0, 0, 0};
  bool hasSpace = false;
};

Sample processSample(const AIFourColorStyle& f) {
  Sample s;
  s.space = kAICMYKColorSpace;
  s.components[0] = static_cast<float>(f.cyan);
  s.components[1] = static_cast<float>(f.magenta);
  s.components[2] = static_cast<float>(f.yellow);
  s.components[3] = static_cast<float>(f.black);
  s.hasSpace = true;
  return s;
}

Sample rgbSample(const AIThreeColorStyle& rgb) {
  Sample s;
  s.space = kAIRGBColorSpace;
  s.components[0] = static_cast<float>(rgb.red);
  s.components[1] = static_cast<float>(rgb.green);
  s.components[2] = static_cast<float>(rgb.blue);
  s.hasSpace = true;
  return s;
}

// A spot colour is written in its full colour: the tint is not applied.
Sample customSample(AICustomColorHandle handle) {
  // The definition holds either RGB or process components; any kind other than three-colour is
  // read as process.
  AICustomColor definition;
  check(sAICustomColor->GetCustomColor(handle, &definition));
  return definition.kind == kCustomThreeColor ? rgbSample(definition.c.rgb) : processSample(definition.c.f);
}

Sample sampleOf(const AIColor& colour) {
  switch (colour.kind) {
    case kGrayColor: {
      Sample s;
      s.space = kAIGrayColorSpace;
      s.components[0] = static_cast<float>(1.0 - colour.c.g.gray);  // the gray space counts light, not ink
      s.hasSpace = true;
      return s;
    }
    case kFourColor: return processSample(colour.c.f);
    case kCustomColor: return customSample(colour.c.c.color);
    case kThreeColor: return rgbSample(colour.c.rgb);
    default: return {};
  }
}

void appendByte(std::string& text, double component) {
  // Four characters are enough, since colourByte gives at most 255. to_chars writes no terminator,
  // so the end pointer it returns bounds what is appended.
  char digits[4];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, colourByte(component)).ptr);
}

// Every painted path asks for its colour's text: built in one string, without temporaries.
void appendRgb(std::string& text, const RgbValue& rgb) {
  appendByte(text, rgb.red);
  text += ", ";
  appendByte(text, rgb.green);
  text += ", ";
  appendByte(text, rgb.blue);
}

}  // namespace

bool isPlainColour(const AIColor& colour) {
  return colour.kind == kGrayColor || colour.kind == kFourColor || colour.kind == kCustomColor ||
         colour.kind == kThreeColor;
}

int colourByte(double component) {
  if (!(component > 0)) return 0;  // NaN too
  // Both ends are clamped before the multiplication, which keeps the cast in range. Only a full
  // component reaches 255: 0.999 gives 254.745 and so 254.
  if (component >= 1) return 255;
  return static_cast<int>(component * 255);
}

RgbValue colourToRgb(const AIColor& colour) {
  const Sample sample = sampleOf(colour);
  if (!sample.hasSpace) return {};
  AISampleComponent rgb[3] = {0, 0, 0};
  AIBoolean inGamut = true;
  check(sAIColorConversion->ConvertSampleColor(sample.space, sample.components, kAIRGBColorSpace, rgb,
                                               conversionOptions, &inGamut));
  return {rgb[0], rgb[1], rgb[2]};
}

std::string colourText(const AIColor& colour, double alpha) {
  const RgbValue rgb = colourToRgb(colour);
  std::string text;
  // Enough for the long form: "rgba(255, 255, 255, 0.50)" with its quotes is 27 characters.
  text.reserve(32);
  text += alpha == 1.0 ? "\"rgb(" : "\"rgba(";
  appendRgb(text, rgb);
  if (alpha != 1.0) {
    char opacity[400];
    text += ", ";
    text.append(opacity, formatFixed(opacity, alpha, 2));
  }
  text += ")\"";
  return text;
}

std::string fillStyleText(const AIColor& colour) {
  if (colour.kind == kPattern) return "pattern";
  if (colour.kind == kGradient) return "gradient";
  if (isPlainColour(colour)) return colourText(colour, 1.0);
  return {};
}

void writeFillStyle(Canvas& canvas, const AIColor& fill, int depth) {
  if (fill.kind == kPattern) {
    writePatternFill(canvas, fill.c.p, depth);
    return;
  }
  if (fill.kind == kGradient) {
    writeGradient(canvas, fill.c.b, depth);
    // Colour text begins with a quote, so it never equals this word, and the next plain fill after
    // a gradient is written even if its colour was in use before.
    canvas.currentState().fillStyle = "gradient";
    pageStream << "\n" << indent(depth) << canvas.contextName << ".fillStyle = gradient;";
    return;
  }
  // A fill of no kind known here writes nothing and leaves the remembered style as it is.
  if (!isPlainColour(fill)) return;
  std::string text = colourText(fill, 1.0);
  if (text == canvas.currentState().fillStyle) return;
  {
    Statement statement;
    statement << "\n" << indent(depth) << canvas.contextName << ".fillStyle = " << text << ";";
  }
  canvas.currentState().fillStyle = std::move(text);
}

}  // namespace CanvasExport
