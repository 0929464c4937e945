/*
 * Translates system error numbers into four-character result codes, and those codes back into
 * text. Both directions use one table, so a code and its reason stay paired. For example, EACCES
 * picks entry 3, whose code 'PERM' later yields "permission denied".
 */
#include "host/FileErrors.h"

#include <cerrno>

#include "host/ResultCodes.h"

namespace ai {
namespace {

struct FileError {
  AIErr code;
  const char* reason;
};

// The switch below picks entries by position, so reordering or inserting entries changes what each
// error number reports.
constexpr FileError fileErrors[] = {
    {fourCharCode("DFUL"), "no space left on device"}, {fourCharCode("DQUO"), "disk quota exceeded"},
    {fourCharCode("FBIG"), "file too large"},          {fourCharCode("PERM"), "permission denied"},
    {fourCharCode("ROFS"), "read-only file system"},   {fourCharCode("NDIR"), "no such folder"},
    {fourCharCode("ISDR"), "a folder is in the way"},  {fourCharCode("NLNG"), "file name too long"},
    {fourCharCode("FEIO"), "input/output error"},      {fourCharCode("FSYS"), "the system refused the file"},
};

}  // namespace

AIErr fileErrorCode(int systemError) {
  switch (systemError) {
    case ENOSPC: return fileErrors[0].code;
#if defined(EDQUOT)  // Windows has no quota error number
    case EDQUOT: return fileErrors[1].code;
#endif
    case EFBIG: return fileErrors[2].code;
    case EACCES:
    case EPERM: return fileErrors[3].code;
    case EROFS: return fileErrors[4].code;
    case ENOENT:
    case ENOTDIR: return fileErrors[5].code;
    case EISDIR: return fileErrors[6].code;
    case ENAMETOOLONG: return fileErrors[7].code;
    case EIO: return fileErrors[8].code;
    // Any other number, 0 included, gets the general entry.
    default: return fileErrors[9].code;
  }
}

std::string fileErrorReason(AIErr code) {
  for (const FileError& error : fileErrors) {
    if (error.code == code) return error.reason;
  }
  // isFileError relies on this empty result to recognise foreign codes.
  return {};
}

}  // namespace ai
