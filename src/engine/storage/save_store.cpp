#include "engine/storage/save_store.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/log.hpp"
#include "engine/storage/seal.hpp"

namespace parvaz {

// The thread that stores writes, and what it has yet to store.
class SaveStore::Writer {
 public:
  using Contents = std::optional<SaveRecord>;  // nothing: the file is to be removed

  enum class Found {
    latest,         // in both copies
    uneven,         // in one copy, the other older or missing
    one_copy,       // in one copy, the other damaged
    nothing_reads,  // there is a copy, but none reads
    nothing,
  };
  struct Reading {
    Contents record;
    Found found = Found::nothing;
  };

  Writer(std::string folder, std::string_view seal_key)
      : directory(std::move(folder)), key(seal_key), lock(directory) {
    if (!lock.held()) log_warning("[save] another game is using {}; nothing will be saved", directory);
  }

  ~Writer() {
    flush();
    {
      const std::lock_guard guard(mutex);
      stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }

  bool owns_folder() const { return lock.held(); }

  std::string path_of(std::string_view name) const { return directory + '/' + std::string(name); }
  static std::string second_copy(const std::string& path) { return path + std::string(second_copy_suffix); }

  // A copy as stored: its generation tells the newer of the two.
  struct Copy {
    std::uint64_t generation = 0;
    SaveRecord record;
  };

  // "g<generation>;" and the record. Files of earlier versions hold the record alone, of generation 0: a
  // record's bytes begin with a digit.
  static std::string plain_of(std::uint64_t generation, const SaveRecord& record) {
    return fmt::format("g{};{}", generation, record.encode());
  }
  static std::optional<Copy> copy_of(std::string_view plain) {
    Copy copy;
    if (plain.starts_with('g')) {
      const std::size_t end = plain.find(';');
      if (end == std::string_view::npos) return std::nullopt;
      const auto [stop, error] = std::from_chars(plain.data() + 1, plain.data() + end, copy.generation);
      if (error != std::errc{} || stop != plain.data() + end) return std::nullopt;
      plain.remove_prefix(end + 1);
    }
    auto record = SaveRecord::decode(plain);
    if (!record) return std::nullopt;
    copy.record = std::move(*record);
    return copy;
  }

  std::optional<Copy> read_one(const std::string& path, std::string_view name) const {
    const auto sealed = read_file(path);
    const auto plain = sealed ? unseal(key, name, *sealed) : std::nullopt;
    return plain ? copy_of(*plain) : std::nullopt;
  }

  // Both copies of a file as they lie on the disk.
  struct Pair {
    std::optional<Copy> first, second;
    bool first_damaged = false, second_damaged = false;  // there, but not readable

    const std::optional<Copy>& newest() const {
      return second && (!first || second->generation > first->generation) ? second : first;
    }
    bool whole() const { return first && second && first->generation == second->generation; }
    std::uint64_t next_generation() const { return newest() ? newest()->generation + 1 : 1; }
  };

  Pair read_pair(std::string_view name) const {
    const std::string path = path_of(name);
    Pair pair{read_one(path, name), read_one(second_copy(path), name)};
    pair.first_damaged = !pair.first && file_exists(path);
    pair.second_damaged = !pair.second && file_exists(second_copy(path));
    return pair;
  }

  Reading read_from_disk(std::string_view name) const {
    const Pair pair = read_pair(name);
    if (const auto& newest = pair.newest()) {
      const bool damaged = pair.first_damaged || pair.second_damaged;
      return {newest->record, pair.whole() ? Found::latest : damaged ? Found::one_copy : Found::uneven};
    }
    const bool damaged = pair.first_damaged || pair.second_damaged;
    return {std::nullopt, damaged ? Found::nothing_reads : Found::nothing};
  }

  // Tells the player of a file that did not read, once, and mends it: the copy that read takes the other's
  // place too, or else the damage is set aside so that the next run starts clean. A pair that a crash left
  // uneven, or that an earlier version left single, is mended without a word: nothing of it was lost.
  void after_reading(std::string_view name, const Reading& reading) {
    if (reading.found == Found::latest || reading.found == Found::nothing) return;
    if (reading.found != Found::uneven) {
      const std::lock_guard guard(mutex);
      if (!reported.emplace(name).second) return;
      (reading.found == Found::one_copy ? news.restored : news.lost).emplace_back(name);
    }
    if (!owns_folder()) return;
    if (reading.record) {
      if (reading.found == Found::one_copy)
        log_warning("[save] a copy of {} does not read; the other mends it", name);
      submit(name, reading.record);
    } else {
      const std::string path = path_of(name);
      for (const std::string& damaged : {path, second_copy(path)}) {
        if (file_exists(damaged)) move_aside(damaged);
      }
    }
  }

  SaveNews take_news() {
    const std::lock_guard guard(mutex);
    return std::exchange(news, {});
  }

  // On the first read of each file, and before each write, so that a leftover of a crashed write is gone
  // soon after the game comes back.
  void sweep_once(std::string_view name) {
    {
      const std::lock_guard guard(mutex);
      if (!swept.emplace(name).second) return;
    }
    if (owns_folder()) remove_stale_temporaries(path_of(name));
  }

  // What was last asked for that file, unless it has reached the disk.
  std::optional<Contents> unstored_contents(std::string_view name) const {
    const std::lock_guard guard(mutex);
    const auto found = unstored.find(name);
    if (found == unstored.end()) return std::nullopt;
    return found->second;
  }

  // Files that failed before are tried again first, as they were asked for earlier.
  void submit(std::string_view name, Contents contents) {
    const std::lock_guard guard(mutex);
    unstored[std::string(name)] = std::move(contents);
    if (!owns_folder()) return;
    for (const std::string& earlier : std::vector(failed)) {
      if (earlier != name && !is_queued(earlier)) enqueue(earlier);
    }
    std::erase(queue, name);
    enqueue(name);
  }

  bool flush() {
    std::unique_lock guard(mutex);
    const auto idle = [this] { return queue.empty() && !storing; };
    changed.wait(guard, idle);
    if (owns_folder()) {
      for (const auto& waiting : unstored) enqueue(waiting.first);
    }
    changed.wait(guard, idle);
    return unstored.empty();
  }

  bool writes_failing() const {
    const std::lock_guard guard(mutex);
    return !failed.empty();
  }

  void inject_fault(WriteFault new_fault) {
    const std::lock_guard guard(mutex);
    fault = std::move(new_fault);
  }

 private:
  bool is_queued(std::string_view name) const {
    return std::find(queue.begin(), queue.end(), name) != queue.end();
  }

  void enqueue(std::string_view name) {
    if (!is_queued(name)) queue.emplace_back(name);
    if (!thread.joinable()) thread = std::thread([this] { run(); });
    changed.notify_all();
  }

  void run() {
    std::unique_lock guard(mutex);
    while (true) {
      changed.wait(guard, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;
      const std::string name = std::move(queue.front());
      queue.pop_front();
      const Contents contents = unstored.at(name);
      const WriteFault current_fault = fault;

      storing = true;
      guard.unlock();
      const bool stored = store(name, contents, current_fault);
      if (!stored) log_warning("[save] could not write {}; the old file stays", name);
      guard.lock();
      storing = false;

      std::erase(failed, name);
      if (!stored) {
        failed.push_back(name);
        news.cannot_write |= !told_of_failure;
        told_of_failure = true;
      }
      if (stored && !is_queued(name)) unstored.erase(name);
      changed.notify_all();
    }
  }

  // The first copy, then the second: a crash leaves at least one of them whole and the other either whole
  // too or holding the contents before.
  bool store(const std::string& name, const Contents& contents, const WriteFault& current_fault) const {
    const std::string path = path_of(name);
    remove_stale_temporaries(path);
    const Pair pair = read_pair(name);
    if (pair.first_damaged && !move_aside(path)) return false;
    if (pair.second_damaged && !move_aside(second_copy(path))) return false;
    if (!contents) {
      return std::ranges::all_of(std::array{path, second_copy(path)}, [](const std::string& file) {
        return std::remove(file.c_str()) == 0 || !file_exists(file);
      });
    }
    const auto sealed = seal(key, name, plain_of(pair.next_generation(), *contents));
    return sealed && replace_file(path, *sealed, current_fault) &&
           replace_file(second_copy(path), *sealed, current_fault);
  }

  // Never overwrites an earlier casualty: that one may hold the progress worth rescuing.
  static bool move_aside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int copy = 2; file_exists(aside); ++copy) aside = fmt::format("{}.unreadable{}", path, copy);
    log_warning("[save] {} does not read; keeping it as {}", path, aside);
    return std::rename(path.c_str(), aside.c_str()) == 0;
  }

  static constexpr std::string_view second_copy_suffix = ".last";

  const std::string directory;
  const std::string key;
  const FolderLock lock;

  mutable std::mutex mutex;  // guards all below
  std::condition_variable changed;
  std::map<std::string, Contents, std::less<>> unstored;  // queued, being stored, or failed
  std::deque<std::string> queue;
  std::vector<std::string> failed;              // in the order in which they failed
  std::set<std::string, std::less<>> swept;     // of stale temporary files, on reading
  std::set<std::string, std::less<>> reported;  // in the news
  SaveNews news;
  bool told_of_failure = false;
  WriteFault fault;
  bool storing = false;
  bool stopping = false;
  std::thread thread;
};

SaveStore::SaveStore(std::string directory, std::string_view key)
    : writer(std::make_unique<Writer>(std::move(directory), key)) {}

SaveStore::~SaveStore() = default;

bool SaveStore::owns_folder() const {
  return writer->owns_folder();
}

std::optional<SaveRecord> SaveStore::read(std::string_view name) const {
  if (auto latest = writer->unstored_contents(name)) return std::move(*latest);
  writer->sweep_once(name);
  Writer::Reading reading = writer->read_from_disk(name);
  writer->after_reading(name, reading);
  return std::move(reading.record);
}

bool SaveStore::exists(std::string_view name) const {
  if (const auto latest = writer->unstored_contents(name)) return latest->has_value();
  const std::string path = path_of(name);
  return file_exists(path) || file_exists(Writer::second_copy(path));
}

void SaveStore::write(std::string_view name, SaveRecord record) {
  writer->submit(name, std::move(record));
}

void SaveStore::remove(std::string_view name) {
  writer->submit(name, std::nullopt);
}

bool SaveStore::flush() {
  return writer->flush();
}

bool SaveStore::writes_failing() const {
  return writer->writes_failing();
}

std::string SaveStore::path_of(std::string_view name) const {
  return writer->path_of(name);
}

SaveNews SaveStore::take_news() {
  return writer->take_news();
}

void SaveStore::inject_fault(WriteFault fault) {
  writer->inject_fault(std::move(fault));
}

}  // namespace parvaz
