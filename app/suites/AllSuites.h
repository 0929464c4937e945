// Registration of each family of host suites.
#pragma once
#include "app/suites/SuiteRegistry.h"

namespace lumetra::suites {

// Lets the code that fills a SuiteRegistry do so one family at a time, while the suite tables
// themselves stay private to their source files. A function such as registerColourSuites hands
// over its tables by name, version and address.
void registerPluginSuites(SuiteRegistry& registry);
void registerFilePathSuite(SuiteRegistry& registry);
void registerDocumentSuites(SuiteRegistry& registry);
void registerStyleSuites(SuiteRegistry& registry);
void registerDefinitionSuites(SuiteRegistry& registry);
void registerRealBezierSuite(SuiteRegistry& registry);
void registerPathSuite(SuiteRegistry& registry);
void registerColourSuites(SuiteRegistry& registry);
void registerEffectSuites(SuiteRegistry& registry);
void registerDictionarySuites(SuiteRegistry& registry);
void registerDataFilterSuite(SuiteRegistry& registry);
void registerImageSuites(SuiteRegistry& registry);
void registerTextSuites(SuiteRegistry& registry);

}  // namespace lumetra::suites
