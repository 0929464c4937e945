// Layers, the art tree and matrix arithmetic over the model.
#include "host/suites/DocumentSuites.h"

#include <cmath>

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace lumetra::host {
namespace {

model::Document& document() {
  return *hostContext().document;
}

const char* defaultArtName(model::ArtKind kind) {
  switch (kind) {
    case model::ArtKind::Group: return "<Group>";
    case model::ArtKind::Path: return "<Path>";
    case model::ArtKind::CompoundPath: return "<Compound Path>";
    case model::ArtKind::Placed: return "<Linked File>";
    case model::ArtKind::Raster: return "<Image>";
    case model::ArtKind::Plugin: return "<Plug-in Art>";
    case model::ArtKind::Mesh: return "<Mesh>";
    case model::ArtKind::TextFrame: return "<Text>";
    case model::ArtKind::Symbol: return "<Symbol>";
    case model::ArtKind::Foreign: return "<Foreign Object>";
    default: return "<Art>";
  }
}

// A layer's own group is called by the layer's title, as the host names it.
std::string defaultName(const model::Art& art) {
  if (art.parent == nullptr) {
    for (const model::Layer& layer : document().layers) {
      if (layer.group.get() == &art) return layer.title;
    }
  }
  return defaultArtName(art.kind);
}

const AILayerSuite layerSuite{
    [](int32_t* count) -> AIErr {
      *count = static_cast<int32_t>(document().layers.size());
      return kNoErr;
    },
    [](int32_t index, AILayerHandle* layer) -> AIErr {
      auto& layers = document().layers;
      if (index < 0 || index >= static_cast<int32_t>(layers.size())) return kBadParameterErr;
      *layer = toHandle(&layers[static_cast<size_t>(index)]);
      return kNoErr;
    },
    [](AILayerHandle layer, AIBoolean* visible) -> AIErr {
      *visible = toLayer(layer)->isVisible;
      return kNoErr;
    },
    [](AILayerHandle layer, ai::UnicodeString& title) -> AIErr {
      title.assign(toLayer(layer)->title);
      return kNoErr;
    },
};

const AIArtSuite artSuite{
    [](AILayerHandle layer, AIArtHandle* art) -> AIErr {
      *art = toHandle(toLayer(layer)->group.get());
      return kNoErr;
    },
    [](AIArtHandle art, short* type) -> AIErr {
      *type = static_cast<short>(toArt(art)->kind);
      return kNoErr;
    },
    [](AIArtHandle handle, int32_t mask, int32_t* attr) -> AIErr {
      const model::Art* art = toArt(handle);
      int32_t bits = 0;
      if (art->isHidden) bits |= kArtHidden;
      if (art->parent != nullptr && art->parent->kind == model::ArtKind::CompoundPath) bits |= kArtPartOfCompound;
      *attr = bits & mask;
      return kNoErr;
    },
    [](AIArtHandle handle, ai::UnicodeString& name, AIBoolean* isDefaultName) -> AIErr {
      const model::Art* art = toArt(handle);
      const bool isDefault = art->name.empty();
      name.assign(isDefault ? defaultName(*art) : art->name);
      if (isDefaultName != nullptr) *isDefaultName = isDefault;
      return kNoErr;
    },
    [](AIArtHandle handle, AIArtHandle* child) -> AIErr {
      const model::Art* art = toArt(handle);
      *child = art->children.empty() ? nullptr : toHandle(art->children.front().get());
      return kNoErr;
    },
    [](AIArtHandle handle, AIArtHandle* sibling) -> AIErr {
      const model::Art* art = toArt(handle);
      const model::Art* parent = art->parent;
      const size_t next = art->indexInParent + 1;
      *sibling =
          (parent != nullptr && next < parent->children.size()) ? toHandle(parent->children[next].get()) : nullptr;
      return kNoErr;
    },
    [](AIArtHandle handle, AIRealRect* bounds) -> AIErr {
      const model::Rect& rect = toArt(handle)->bounds;
      *bounds = {rect.left, rect.top, rect.right, rect.bottom};
      return kNoErr;
    },
};

const AIRealMathSuite realMathSuite{
    [](AIRealMatrix* m) -> AIErr {
      *m = AIRealMatrix{};
      return kNoErr;
    },
    [](AIRealMatrix* m, AIReal h, AIReal v) -> AIErr {
      *m = toHost(toModel(*m).then(model::Matrix{h, 0, 0, v, 0, 0}));
      return kNoErr;
    },
    [](AIRealMatrix* m, AIReal tx, AIReal ty) -> AIErr {
      *m = toHost(toModel(*m).then(model::Matrix{1, 0, 0, 1, tx, ty}));
      return kNoErr;
    },
    [](const AIRealMatrix* first, const AIRealMatrix* second, AIRealMatrix* result) -> AIErr {
      *result = toHost(toModel(*first).then(toModel(*second)));
      return kNoErr;
    },
    [](const AIRealMatrix* m, const AIRealPoint* p, AIRealPoint* result) -> AIErr {
      const model::Point out = toModel(*m).apply({p->h, p->v});
      *result = {out.x, out.y};
      return kNoErr;
    },
    [](AIReal degrees, AIReal* radians) -> AIErr {
      *radians = degrees * 3.14159265358979323846 / 180.0;
      return kNoErr;
    },
    [](AIReal length, AIReal angleDegrees, AIRealPoint* result) -> AIErr {
      const double radians = angleDegrees * 3.14159265358979323846 / 180.0;
      *result = {length * std::cos(radians), length * std::sin(radians)};
      return kNoErr;
    },
    [](const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* result) -> AIErr {
      *result = {a->h + b->h, a->v + b->v};
      return kNoErr;
    },
};

// A symbol definition's art is stored in artwork coordinates (y up); its symbol function draws in
// a space whose y axis points down, which the instance's mirrored matrix maps back.
const AIHardSoftSuite hardSoftSuite{
    [](AIRealPoint* point) -> AIErr {
      point->v = -point->v;
      return kNoErr;
    },
    [](AIRealMatrix* matrix) -> AIErr {
      *matrix = toHost(toModel(*matrix).then(model::Matrix{1, 0, 0, -1, 0, 0}));
      return kNoErr;
    },
};

}  // namespace

void registerDocumentSuites(SuiteRegistry& registry) {
  registry.add(kAILayerSuite, 13, &layerSuite);
  registry.add(kAIArtSuite, 19, &artSuite);
  registry.add(kAIRealMathSuite, 4, &realMathSuite);
  registry.add(kAIHardSoftSuite, 5, &hardSoftSuite);
}

}  // namespace lumetra::host
