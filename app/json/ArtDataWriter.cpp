// What some kinds of art carry besides geometry and paint: live effects, images and text.
#include "app/json/Base64.h"
#include "app/json/FormatNames.h"
#include "app/json/WriterParts.h"

namespace lumetra::json {
namespace {

// Tests the alternatives in turn, and std::get throws if the value is none of the three. A colour
// is asked for in its object form because readParameter tells the types apart by JSON type alone
// and accepts a colour just as an object.
Json writeParameter(const model::EffectValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return writeColour(std::get<model::Colour>(value), NoneForm::Object);
}

// Each field is compared with a default-constructed run and left out when equal, so a run with
// nothing but defaults becomes an empty object. A changed default in GlyphRun therefore changes
// what an absent key means.
Json writeRun(const model::GlyphRun& run) {
  const model::GlyphRun fallback;
  Json out = Json::object();
  putUnlessDefault(out, "characters", run.characters, fallback.characters);
  putUnlessDefault(out, "fontFamily", run.fontFamily, fallback.fontFamily);
  putUnlessDefault(out, "fontStyle", run.fontStyle, fallback.fontStyle);
  putUnlessDefault(out, "fontSize", run.fontSize, fallback.fontSize);
  putUnlessDefault(out, "horizontalScale", run.horizontalScale, fallback.horizontalScale);
  putUnlessDefault(out, "verticalScale", run.verticalScale, fallback.verticalScale);
  putUnlessDefault(out, "filled", run.isFilled, fallback.isFilled);
  // Colours are compared in their written form, so two colours that give the same JSON count as
  // equal here.
  putUnlessDefault(out, "fill", writeColour(run.fill), writeColour(fallback.fill));
  putUnlessDefault(out, "stroked", run.isStroked, fallback.isStroked);
  putUnlessDefault(out, "stroke", writeColour(run.stroke), writeColour(fallback.stroke));
  putUnlessDefault(out, "strokeWidth", run.strokeWidth, fallback.strokeWidth);
  // nameOf throws for a number outside its table, so a cap or join that differs from the default
  // has to be one of the named values.
  if (run.lineCap != fallback.lineCap) out["lineCap"] = nameOf(lineCapNames, run.lineCap, "line cap");
  if (run.lineJoin != fallback.lineJoin) out["lineJoin"] = nameOf(lineJoinNames, run.lineJoin, "line join");
  putUnlessDefault(out, "origin", run.origin, fallback.origin);
  putUnlessDefault(out, "matrix", run.matrix, fallback.matrix);
  // The box runs left, bottom, right, top, unlike the artboard in writeDocument, which puts top
  // second.
  if (!run.glyphBox.isEmpty()) {
    out["glyphBox"] = Json::array({run.glyphBox.left, run.glyphBox.bottom, run.glyphBox.right, run.glyphBox.top});
  }
  return out;
}

}  // namespace

// No effects give an empty array, which writeArt then leaves out of the object.
Json writeEffects(const std::vector<model::LiveEffect>& effects) {
  Json out = Json::array();
  for (const model::LiveEffect& effect : effects) {
    Json parameters = Json::object();
    // Should a key occur twice in the list, the later value replaces the earlier one.
    for (const auto& [key, value] : effect.parameters)
      parameters[key] = writeParameter(value);
    // The name is written even when empty, because readEffects requires the key; the parameters
    // may be missing.
    Json entry{{"name", effect.name}};
    if (!parameters.empty()) entry["parameters"] = std::move(parameters);
    out.push_back(std::move(entry));
  }
  return out;
}

// An image with nothing set comes out as an empty object, and writeArt drops it.
Json writeImage(const model::Image& image) {
  const model::Image fallback;
  Json out = Json::object();
  putUnlessDefault(out, "file", image.file, fallback.file);
  // JSON strings cannot hold arbitrary bytes, so the encoded image goes in as base64 text.
  if (!image.encoded.empty()) out["data"] = encodeBase64(image.encoded);
  putUnlessDefault(out, "mime", image.mimeType, fallback.mimeType);
  putUnlessDefault(out, "width", image.pixelWidth, fallback.pixelWidth);
  putUnlessDefault(out, "height", image.pixelHeight, fallback.pixelHeight);
  putUnlessDefault(out, "matrix", image.matrix, fallback.matrix);
  return out;
}

// A line without runs still gets its entry, with an empty "runs" array, so the number and order of
// lines survive the round trip.
Json writeText(const model::TextFrame& frame) {
  Json out = Json::object();
  putUnlessDefault(out, "matrix", frame.matrix, model::Matrix{});
  if (!frame.lines.empty()) {
    Json lines = Json::array();
    for (const model::TextLine& line : frame.lines) {
      Json runs = Json::array();
      for (const model::GlyphRun& run : line.runs)
        runs.push_back(writeRun(run));
      lines.push_back(Json{{"runs", std::move(runs)}});
    }
    out["lines"] = std::move(lines);
  }
  return out;
}

}  // namespace lumetra::json
