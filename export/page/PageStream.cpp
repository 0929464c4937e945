#include "export/page/PageStream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "export/page/DurableFile.h"
#include "export/page/FileError.h"
#include "host/ResultCodes.h"

namespace CanvasExport {
namespace {

// Hands filled blocks of the page to a thread of its own, which writes them to the file in order:
// the system's copying of a large page into its cache then overlaps the building of the rest.
// The blocks are few and reused, so a page of any size holds little memory.
class BlockWriter {
 public:
  static constexpr size_t blockSize = size_t{1} << 18;

  struct Block {
    std::unique_ptr<char[]> data{new char[blockSize]};
    size_t size = 0;
  };

  ~BlockWriter() { stop(); }

  void start(durable::TemporaryFile& file) {
    stop();
    file_ = &file;
    error_ = kNoErr;
    isStopping_ = false;
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      // Without a thread of its own (the system has none to give) the blocks are written as
      // they are handed over, as before there was one.
    }
  }

  // Everything handed over is written (or the first failure known) once this returns.
  void stop() {
    if (!thread_.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // The block is queued and an empty one returned, waiting for the writer while all are in flight.
  Block hand(Block block) {
    if (!thread_.joinable()) {
      if (error_ == kNoErr) error_ = durable::writeText(*file_, block.data.get(), block.size);
      block.size = 0;
      return block;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.push_back(std::move(block));
    changed_.notify_all();
    if (spare_.empty() && blocksMade_ < maxBlocks) {
      ++blocksMade_;
      return Block{};
    }
    changed_.wait(lock, [this] { return !spare_.empty(); });
    Block empty = std::move(spare_.back());
    spare_.pop_back();
    return empty;
  }

  // The first failure of a write so far.
  AIErr error() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return error_;
  }

 private:
  static constexpr int maxBlocks = 4;

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return isStopping_ || !queued_.empty(); });
      if (queued_.empty()) return;
      Block block = std::move(queued_.front());
      queued_.pop_front();
      const bool isFailed = error_ != kNoErr;
      lock.unlock();
      // The first failed write is the export's failure; what follows it is not attempted.
      const AIErr error = isFailed ? kNoErr : durable::writeText(*file_, block.data.get(), block.size);
      lock.lock();
      if (error != kNoErr) error_ = error;
      block.size = 0;
      spare_.push_back(std::move(block));
      changed_.notify_all();
    }
  }

  durable::TemporaryFile* file_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Block> queued_;
  std::vector<Block> spare_;
  int blocksMade_ = 1;  // the one being filled
  AIErr error_ = kNoErr;
  bool isStopping_ = false;
};

// The page file's buffer: plain memcpy per piece, because a page is written in many small pieces
// (a few per number). The page is written to a temporary file beside it and takes its name only
// when complete, so a failed or interrupted export leaves the previous page as it was.
class PageFileBuffer : public std::streambuf {
 public:
  ~PageFileBuffer() override { discard(); }

  void open(const std::string& path) {
    discard();
    path_ = durable::linkTarget(path);
    checkWrite(durable::createBeside(path_, file_), path, "the page");
    error_ = kNoErr;
    writer_.start(file_);
    resetPut();
  }

  // The first failed write is the export's failure.
  void finish() {
    flush();
    writer_.stop();
    if (error_ == kNoErr) error_ = writer_.error();
    AIErr error = error_;
    if (error == kNoErr) error = durable::finish(file_);
    if (error != kNoErr) discard();
    checkWrite(error, path_, "the page");
  }

  void commit() {
    const AIErr error = durable::replace(file_.path, path_);
    if (error != kNoErr) discard();
    file_ = {};
    checkWrite(error, path_, "the page");
  }

  void discard() {
    writer_.stop();
    durable::discard(file_);
    resetPut();
  }

 protected:
  int_type overflow(int_type c) override {
    if (!flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    for (std::streamsize left = count; left > 0;) {
      if (pptr() == epptr() && !flush()) return count - left;
      const std::streamsize piece = std::min<std::streamsize>(left, epptr() - pptr());
      std::memcpy(pptr(), text, static_cast<size_t>(piece));
      pbump(static_cast<int>(piece));
      text += piece;
      left -= piece;
    }
    return count;
  }

  int sync() override { return flush() ? 0 : -1; }

 private:
  void resetPut() { setp(block_.data.get(), block_.data.get() + BlockWriter::blockSize); }

  // The filled part goes to the writer; false once a write has failed (or no file is open).
  bool flush() {
    if (error_ == kNoErr && !file_.isOpen()) error_ = kCantHappenErr;
    if (error_ == kNoErr && pptr() > pbase()) {
      block_.size = static_cast<size_t>(pptr() - pbase());
      block_ = writer_.hand(std::move(block_));
      error_ = writer_.error();
    }
    resetPut();
    return error_ == kNoErr;
  }

  durable::TemporaryFile file_;
  std::string path_;
  AIErr error_ = kNoErr;
  BlockWriter writer_;
  BlockWriter::Block block_;
};

PageFileBuffer pageFile;

// Whether the exact product value * power (power a power of ten, exact in a double) has a
// fraction above one half, when its rounded product scaled has a fraction near one half. The
// rounding error of the product is exact through fma, and so is fraction - 0.5 there, so the
// comparison is exact; an exact tie is left to the caller.
enum class Half { Below, Above, Tie };
Half compareWithHalf(double magnitude, double power, double scaled, double fraction) {
  const double error = std::fma(magnitude, power, -scaled);
  const double aboveHalf = fraction - 0.5;
  if (aboveHalf == -error) return Half::Tie;
  return aboveHalf > -error ? Half::Above : Half::Below;
}

// Decimal digits of value, written backwards from end, at least count of them (zero padded),
// two at a time; returns where they start.
char* writeDigitsBackwards(char* end, uint32_t value, int count) {
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (value >= 100 || count > 2) {
    const uint32_t pair = value % 100;
    value /= 100;
    end -= 2;
    std::memcpy(end, pairs + 2 * pair, 2);
    count -= 2;
  }
  if (value >= 10 || count == 2) {
    end -= 2;
    std::memcpy(end, pairs + 2 * value, 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

constexpr uint32_t powerOfTen(int exponent) {
  return exponent == 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

// Digits before the point of a page number.
int digitCount(uint32_t value) {
  // Page coordinates mostly have three or four digits before the point.
  if (value < 10000) return value < 100 ? (value < 10 ? 1 : 2) : (value < 1000 ? 3 : 4);
  int count = 5;
  for (uint32_t limit = 100000; count < 10 && value >= limit; limit *= 10)
    ++count;
  return count;
}

// scaled / 10^decimals in fixed notation with decimals digits after the point, straight into out.
// The decimals are a template argument so that the divisions are by constants.
template <int decimals>
char* writeScaled(char* out, uint32_t scaled) {
  constexpr uint32_t power = powerOfTen(decimals);
  const uint32_t whole = scaled / power;
  char* const end = out + digitCount(whole) + (decimals > 0 ? decimals + 1 : 0);
  char* start = end;
  if constexpr (decimals > 0) {
    start = writeDigitsBackwards(start, scaled % power, decimals);
    *--start = '.';
  }
  writeDigitsBackwards(start, whole, 1);
  return end;
}

char* writeScaled(char* out, uint32_t scaled, int decimals) {
  switch (decimals) {
    case 0: return writeScaled<0>(out, scaled);
    case 1: return writeScaled<1>(out, scaled);
    case 2: return writeScaled<2>(out, scaled);
    case 3: return writeScaled<3>(out, scaled);
    case 4: return writeScaled<4>(out, scaled);
    case 5: return writeScaled<5>(out, scaled);
    default: return writeScaled<6>(out, scaled);
  }
}

}  // namespace

// Fixed notation of value with decimals digits after the point, as the standard formatting rounds
// the stored value. The quick path rounds the scaled value as the exact decimal expansion would;
// only exact ties and large values go through std::to_chars. A page never carries NaN or Infinity.
char* formatFixed(char* out, double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  static constexpr double powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (decimals >= 0 && decimals <= 6) {
    const double magnitude = value < 0 ? -value : value;
    const double scaled = magnitude * powers[decimals];
    if (scaled < 1e9) {
      // Truncation is exact here (scaled is non-negative and small), and cheaper than floor.
      auto whole = static_cast<unsigned long long>(scaled);
      const double fraction = scaled - static_cast<double>(whole);
      bool isUp = fraction > 0.5;
      bool isDecided = fraction < 0.5 - 1e-6 || fraction > 0.5 + 1e-6;
      if (!isDecided) {
        const Half half = compareWithHalf(magnitude, powers[decimals], scaled, fraction);
        isDecided = half != Half::Tie;
        isUp = half == Half::Above;
      }
      if (isDecided) {
        if (isUp) ++whole;
        if (std::signbit(value)) *out++ = '-';
        return writeScaled(out, static_cast<uint32_t>(whole), decimals);
      }
    }
  }
  return std::to_chars(out, out + 400, value, std::chars_format::fixed, decimals).ptr;
}

std::ostream pageStream(nullptr);
bool debugMode = false;
PageFormat pageFormat;

void openPageStream(const std::string& path) {
  pageFile.open(path);
  pageStream.rdbuf(&pageFile);
  pageStream.clear();
}

void finishPageStream() {
  pageStream.rdbuf(nullptr);
  pageFile.finish();
}

void commitPageStream() {
  pageFile.commit();
}

void closePageStream() {
  pageStream.rdbuf(nullptr);
  pageFile.discard();
}

std::ostream& operator<<(std::ostream& out, Fixed number) {
  // The stream remembers the last setting, as a fixed-notation stream would.
  out.precision(number.decimals);
  char text[400];
  return out.write(text, formatFixed(text, number.value, number.decimals) - text);
}

std::string fixedText(double value, int decimals) {
  char text[400];
  return {text, formatFixed(text, value, decimals)};
}

namespace {
// One buffer serves every statement in turn, so building one allocates nothing once warm.
std::string& statementText() {
  static std::string text;
  return text;
}
}  // namespace

Statement::Statement() : text_(statementText()) {}

Statement::~Statement() {
  pageStream.write(text_.data(), static_cast<std::streamsize>(used_));
  // The stream remembers the last setting, as if each number had been inserted on its own.
  if (decimals_ >= 0) pageStream.precision(decimals_);
}

void Statement::grow(size_t size) {
  text_.resize(std::max(size, 2 * text_.size()));
}

PageCapture::PageCapture() : previous_(pageStream.rdbuf(&buffer_)) {
  pageStream.clear();
}

PageCapture::~PageCapture() {
  pageStream.rdbuf(previous_);
}

}  // namespace CanvasExport
