/*
 * Declares the host's table of path functions: each takes a path as host text, writes its answer
 * through the second argument and reports success or failure in the returned AIErr.
 */
#pragma once
#include "host/AITypes.h"
#include "host/UnicodeString.h"

constexpr const char* kAIFilePathSuite = "AI File Path Suite";
constexpr int32_t kAIFilePathSuiteVersion = 5;  // asked for by the kit's base on every platform

struct AIFilePathSuite {
  AIErr (*GetDirectory)(const ai::UnicodeString& path, ai::UnicodeString& directory);
  AIErr (*GetFileNameNoExt)(const ai::UnicodeString& path, ai::UnicodeString& name);
  AIErr (*Exists)(const ai::UnicodeString& path, AIBoolean* exists);
  AIErr (*GetAsURL)(const ai::UnicodeString& path, ai::UnicodeString& url);
};

extern const AIFilePathSuite* sAIFilePath;
