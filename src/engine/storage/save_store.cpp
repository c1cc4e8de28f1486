#include "engine/storage/save_store.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/log.hpp"
#include "engine/storage/seal.hpp"

namespace parvaz {

// The thread that stores writes, and what it has yet to store.
class SaveStore::Writer {
 public:
  using Contents = std::optional<SaveRecord>;  // nothing: the file is to be removed

  Writer(std::string folder, std::string_view seal_key) : directory(std::move(folder)), key(seal_key) {}

  ~Writer() {
    flush();
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }

  std::string path_of(std::string_view name) const { return directory + '/' + std::string(name); }

  Contents read_from_disk(std::string_view name) const {
    const auto sealed = read_file(path_of(name));
    const auto plain = sealed ? unseal(key, name, *sealed) : std::nullopt;
    return plain ? SaveRecord::decode(*plain) : std::nullopt;
  }

  // On the first read of each file, and before each write, so that a leftover of a crashed write is gone
  // soon after the game comes back.
  void sweep_once(std::string_view name) {
    {
      const std::lock_guard lock(mutex);
      if (!swept.emplace(name).second) return;
    }
    remove_stale_temporaries(path_of(name));
  }

  // What was last asked for that file, unless it has reached the disk.
  std::optional<Contents> unstored_contents(std::string_view name) const {
    const std::lock_guard lock(mutex);
    const auto found = unstored.find(name);
    if (found == unstored.end()) return std::nullopt;
    return found->second;
  }

  void submit(std::string_view name, Contents contents) {
    const std::lock_guard lock(mutex);
    unstored[std::string(name)] = std::move(contents);
    enqueue(name);
  }

  bool flush() {
    std::unique_lock lock(mutex);
    const auto idle = [this] { return queue.empty() && !storing; };
    changed.wait(lock, idle);
    for (const auto& failed : unstored) enqueue(failed.first);
    changed.wait(lock, idle);
    return unstored.empty();
  }

  void inject_fault(WriteFault new_fault) {
    const std::lock_guard lock(mutex);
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
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;
      const std::string name = std::move(queue.front());
      queue.pop_front();
      const Contents contents = unstored.at(name);
      const WriteFault current_fault = fault;

      storing = true;
      lock.unlock();
      const bool stored = store(name, contents, current_fault);
      if (!stored) log_warning("[save] could not write {}; the old file stays", name);
      lock.lock();
      storing = false;

      if (stored && !is_queued(name)) unstored.erase(name);
      changed.notify_all();
    }
  }

  bool store(const std::string& name, const Contents& contents, const WriteFault& current_fault) const {
    const std::string path = path_of(name);
    remove_stale_temporaries(path);
    if (file_exists(path) && !read_from_disk(name) && !move_aside(path)) return false;
    if (!contents) return std::remove(path.c_str()) == 0 || !file_exists(path);
    const auto sealed = seal(key, name, contents->encode());
    return sealed && replace_file(path, *sealed, current_fault);
  }

  // Never overwrites an earlier casualty: that one may hold the progress worth rescuing.
  static bool move_aside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int copy = 2; file_exists(aside); ++copy) aside = fmt::format("{}.unreadable{}", path, copy);
    log_warning("[save] {} does not read; keeping it as {}", path, aside);
    return std::rename(path.c_str(), aside.c_str()) == 0;
  }

  const std::string directory;
  const std::string key;

  mutable std::mutex mutex;  // guards all below
  std::condition_variable changed;
  std::map<std::string, Contents, std::less<>> unstored;  // queued, being stored, or failed
  std::deque<std::string> queue;
  std::set<std::string, std::less<>> swept;  // of stale temporary files, on reading
  WriteFault fault;
  bool storing = false;
  bool stopping = false;
  std::thread thread;
};

SaveStore::SaveStore(std::string directory, std::string_view key)
    : writer(std::make_unique<Writer>(std::move(directory), key)) {}

SaveStore::~SaveStore() = default;

std::optional<SaveRecord> SaveStore::read(std::string_view name) const {
  if (auto latest = writer->unstored_contents(name)) return std::move(*latest);
  writer->sweep_once(name);
  return writer->read_from_disk(name);
}

bool SaveStore::exists(std::string_view name) const {
  if (const auto latest = writer->unstored_contents(name)) return latest->has_value();
  return file_exists(path_of(name));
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

std::string SaveStore::path_of(std::string_view name) const {
  return writer->path_of(name);
}

void SaveStore::inject_fault(WriteFault fault) {
  writer->inject_fault(std::move(fault));
}

}  // namespace parvaz
