// Four-character result codes: four ASCII letters packed big-end first into 32 bits.
#pragma once
#include <string>

#include "host/AITypes.h"

constexpr AIErr fourCharCode(const char (&code)[5]) {
  return static_cast<AIErr>((static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                            (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                            (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                            static_cast<uint32_t>(static_cast<unsigned char>(code[3])));
}

constexpr AIErr kNoErr = 0;
constexpr AIErr kUnhandledMsgErr = fourCharCode("!MSG");
constexpr AIErr kCantHappenErr = fourCharCode("CANT");
constexpr AIErr kOutOfMemoryErr = fourCharCode("!MEM");
constexpr AIErr kBadParameterErr = fourCharCode("PARM");
// The host has no suite of that name and version.
constexpr AIErr kSuiteNotFoundErr = fourCharCode("S!Fd");
// The chosen path does not fit the export's path buffer; refusing beats writing elsewhere.
constexpr AIErr kPathTooLongErr = fourCharCode("PLNG");
// A host operation was asked for data that the object does not have.
constexpr AIErr kNotFoundErr = fourCharCode("NFND");

// The readable form ('CANT'), or the decimal value for codes that are not four printable characters.
std::string resultCodeText(AIErr code);
