// The document: format header, shared definitions, then the layers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "app/json/DefinitionCycles.h"
#include "app/json/JsonReader.h"
#include "app/json/JsonText.h"
#include "app/json/Limits.h"
#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

constexpr int formatVersion = 1;

// Runs before the rest of the root is read, so a file of another format or version fails with that
// message instead of one about its contents. The version has to be equal: lower numbers are
// refused too.
void readHeader(const Object& root) {
  const Value format = root.require("format");
  if (format.string() != "lumetra-document") format.fail("expected \"lumetra-document\"");
  const Value version = root.require("version");
  if (version.integer(0, std::numeric_limits<int>::max()) != formatVersion) {
    version.fail("version " + version.json().dump() + " is not supported; this build reads version " +
                 std::to_string(formatVersion));
  }
}

model::PageFormat readPageFormat(const Value& value) {
  const std::string name = value.string();
  if (name == "modern") return model::PageFormat::Modern;
  if (name != "specified") value.fail("expected \"specified\" or \"modern\"");
  return model::PageFormat::Specified;
}

// A layer's or definition's own group: its attributes under "group", its children under "art".
std::unique_ptr<model::Art> readContainer(const Object& object) {
  std::unique_ptr<model::Art> group = model::Art::make(model::ArtKind::Group);
  if (auto attributes = object.find("group")) {
    // readArt would accept "children" here, and they would then be mixed with those under "art".
    // The test comes first so that the message can name the right place.
    if (attributes->json().contains("children")) {
      attributes->child("children").fail("the art inside belongs in " + object.value().pointer() + "/art");
    }
    group = readArt(*attributes);
    // readArt takes any kind, but a layer or definition needs a group to hold its children.
    if (group->kind != model::ArtKind::Group) attributes->child("kind").fail("must be \"group\"");
  }
  // These are appended in file order to a group that has no children yet, given the check above.
  if (auto art = object.find("art")) {
    for (const Value& child : art->elements())
      group->children.push_back(readArt(child));
  }
  return group;
}

model::Layer readLayer(const Value& value) {
  const Object object = value.object({"title", "visible", "group", "art"});
  model::Layer layer;
  object.read("title", layer.title);
  object.read("visible", layer.isVisible);
  layer.group = readContainer(object);
  return layer;
}

model::Definition readDefinition(const Value& value) {
  const Object object = value.object({"name", "symbol", "group", "art"});
  model::Definition definition;
  object.read("name", definition.name);
  object.read("symbol", definition.isSymbol);
  definition.art = readContainer(object);
  return definition;
}

// Left, top, right, bottom with y up: a page of some size, top above bottom.
model::Rect readArtboard(const Value& value) {
  const std::vector<double> edges = value.numbers(4);
  // The four numbers are taken in the order left, top, right, bottom, the same order writeDocument
  // uses.
  const model::Rect artboard{edges[0], edges[1], edges[2], edges[3]};
  if (!(artboard.right > artboard.left && artboard.top > artboard.bottom))
    value.fail("an artboard needs right beyond left and top above bottom");
  return artboard;
}

// Indexes may point forwards, so every list's length is known before anything is read.
std::vector<Value> listOrEmpty(const Object& root, std::string_view key) {
  if (auto list = root.find(key)) return list->elements();
  return {};
}

// Works in three stages: it unpacks the lists, stores their lengths in the context, then reads the
// contents. Index checks depend on those lengths, so the stages cannot be swapped.
model::Document readRoot(const Value& rootValue) {
  ReadContext& context = rootValue.context();
  const Object root = rootValue.object(
      {"format", "version", "pageFormat", "artboard", "layers", "definitions", "gradients", "customColours"});
  readHeader(root);
  const std::vector<Value> customColours = listOrEmpty(root, "customColours");
  const std::vector<Value> gradients = listOrEmpty(root, "gradients");
  const std::vector<Value> definitions = listOrEmpty(root, "definitions");
  // Layers are the one list that must be present, though it may be empty as far as this function
  // is concerned.
  const std::vector<Value> layers = root.require("layers").elements();
  context.customColourCount = customColours.size();
  context.gradientCount = gradients.size();
  context.definitionCount = definitions.size();

  model::Document document;
  if (auto format = root.find("pageFormat")) document.pageFormat = readPageFormat(*format);
  if (auto artboard = root.find("artboard")) document.artboard = readArtboard(*artboard);
  for (const Value& value : customColours)
    document.customColours.push_back(readCustomColour(value));
  for (const Value& value : gradients)
    document.gradients.push_back(readGradient(value));
  for (const Value& value : definitions) {
    // The definition is not in the list yet, so the present size is its index. It tells the
    // context which definition the symbols met in readDefinition belong to.
    context.currentDefinition = static_cast<int>(document.definitions.size());
    document.definitions.push_back(readDefinition(value));
  }
  // Back to -1 before the layers are read, so their symbols are not put down to the last
  // definition.
  context.currentDefinition = -1;
  rejectDefinitionCycles(context);
  for (const Value& value : layers)
    document.layers.push_back(readLayer(value));
  return document;
}

// Uses the error_code overloads so that an awkward path does not throw. With /work as the current
// folder, "art/../in/a.json" gives /work/in. If no absolute path can be formed, the folder part of
// the name as given has to do.
std::filesystem::path folderOf(const std::string& fileName) {
  std::error_code error;
  if (fileName.empty()) return std::filesystem::current_path(error);
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
  return error ? std::filesystem::path(fileName).parent_path() : absolute.parent_path().lexically_normal();
}

}  // namespace

// The context and the parsed tree are locals that outlive the call to readRoot, which works on
// values that refer to them. The source folder is set first so that it is known while art is read.
ReadResult parseDocument(std::string_view text, const std::string& fileName) {
  ReadContext context;
  context.file = fileName;
  context.sourceFolder = folderOf(fileName);
  const Json tree = parseJsonText(text, fileName);
  ReadResult result;
  result.document = readRoot(Value(tree, "", context));
  result.document.sourceFolder = context.sourceFolder.string();
  // Moved out after reading, when the list is complete; the same holds for the warnings below.
  result.document.linkedFiles = std::move(context.linkedFiles);
  // Needs the finished tree, so it comes after the last layer has been read.
  model::computeBounds(result.document);
  result.warnings = std::move(context.warnings);
  // Warnings beyond those kept are summed up in one closing line.
  if (context.droppedWarnings > 0) {
    result.warnings.push_back(fileName + ": " + std::to_string(context.droppedWarnings) + " more warnings not shown");
  }
  return result;
}

// Failures to open, an excessive size and read errors all become ImportError with no position in
// the text, as nothing has been parsed yet.
ReadResult readDocument(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are in the file.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ImportError({file.string(), 0, 0, {}}, "cannot open the file");
  std::error_code error;
  // On failure file_size returns the largest possible number, which would look like a huge file.
  // Testing error after the call keeps that from being reported as a size problem.
  if (std::filesystem::file_size(file, error) > maxFileBytes && !error) {
    throw ImportError({file.string(), 0, 0, {}},
                      "the file is larger than " + std::to_string(maxFileBytes >> 20) + " MB");
  }
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  // Reaching the end of the file does not set bad(); a failed read does.
  if (stream.bad()) throw ImportError({file.string(), 0, 0, {}}, "cannot read the file");
  return parseDocument(text, file.string());
}

}  // namespace lumetra::json
