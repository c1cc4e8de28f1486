/*
 * Puts SaveStore through failed steps, killed processes, damaged bytes and rival stores, all in a
 * real temporary folder. A store takes a write into its queue, and a thread of its own stores it
 * as two sealed copies, the file and its .last; flush waits for the queue and tells whether
 * everything was stored. Reads on the writing store answer from the queue first, so the tests look
 * at the disk through a second store from open(). Kills happen in forked children, and the parent
 * waits for the child before it looks at the folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <semaphore>
#include <set>

#include "engine/storage/digest.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/storage/seal.hpp"

namespace parvaz {
namespace {

constexpr WriteStep write_steps[] = {WriteStep::create, WriteStep::write, WriteStep::sync, WriteStep::rename};

class SaveStoreTest : public testing::Test {
 protected:
  // A store used for one statement ends with it, and its queued writes are on the disk by then, so
  // the tests need no flush after open().write().
  SaveStore open() const { return {folder.path(), "key"}; }
  // The save files and what lies beside them, without the folder's lock.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename() != "game.lock") found.insert(entry.path().filename());
    }
    return found;
  }
  void damage(const std::string& name, std::size_t at) const {
    std::string bytes = *read_file(folder.file(name));
    // The offset wraps round, so it may lie beyond the end of a short file. Flipping the same bit
    // twice would bring the good file back.
    bytes[at % bytes.size()] ^= 1;
    replace_file(folder.file(name), bytes);
  }

  TemporaryDirectory folder;
  const SaveRecord old_record{{"coins", 1.0}, {"name", "old"}};
  // Far longer than the old record, so that a kill after a mere delay has a long write to fall
  // into.
  const SaveRecord new_record{{"coins", 2.0}, {"name", std::string(100'000, 'n')}};
};

TEST_F(SaveStoreTest, ValuesComeBackExactlyAndAreNotStoredInTheClear) {
  SaveRecord record;
  record.set("third", 1.0 / 3).set("huge", 1e300).set("on", true).set("", "");
  // The length is given because the value holds a zero byte, at which a plain literal would end.
  record.set("name", "خلبان pilot").set("raw", std::string_view("3:\0\xFF", 4));
  open().write("a.dat", record);
  open().write("empty.dat", {});

  EXPECT_EQ(open().read("a.dat"), record);
  // A stored record without values reads as an empty record, which differs from a file that cannot
  // be read.
  EXPECT_EQ(open().read("empty.dat"), SaveRecord());
  EXPECT_EQ(read_file(folder.file("a.dat"))->find("pilot"), std::string::npos);
  // A value of the wrong type gives the fallback, and a number too large for an int gives the
  // largest int.
  EXPECT_EQ(record.whole("name", 7), 7);
  EXPECT_EQ(record.text("third", "none"), "none");
  EXPECT_EQ(record.whole("huge"), std::numeric_limits<int>::max());
}

TEST_F(SaveStoreTest, QueuedWritesAreSeenByReadsAndCoalesce) {
  std::binary_semaphore began(0), go_on(0);
  std::atomic<int> writes = 0;
  SaveStore store = open();
  store.inject_fault([&](WriteStep step) {
    // Only creations are counted, one for each copy. The first one stops the store's thread here
    // until the test lets it go on.
    if (step == WriteStep::create && ++writes == 1) {
      began.release();
      go_on.acquire();
    }
    return false;
  });
  store.write("a.dat", old_record);
  // Without this wait the thread might not have started on the first write, and that write could
  // be replaced in the queue by the later ones.
  began.acquire();
  for (int coins = 1; coins <= 50; ++coins) store.write("a.dat", SaveRecord().set("coins", coins));
  store.write("b.dat", old_record);
  store.remove("b.dat");
  // The thread still stands in the first write, so these answers can only come from the queue.
  EXPECT_EQ(store.read("a.dat")->whole("coins"), 50);
  EXPECT_TRUE(store.exists("a.dat"));
  EXPECT_FALSE(store.exists("b.dat"));

  // This must come before the flush, which would otherwise wait forever for the stopped thread.
  go_on.release();
  EXPECT_TRUE(store.flush());
  // The first write makes two copies and the last of the fifty makes two more; the other 49 are
  // replaced in the queue, and b.dat is removed before it is ever created.
  EXPECT_EQ(writes, 4);  // two writes, of two copies each
  EXPECT_EQ(open().read("a.dat")->whole("coins"), 50);
}

TEST_F(SaveStoreTest, AFailureAtAnyStepKeepsTheOldFileUntilARetrySucceeds) {
  for (const WriteStep failing : write_steps) {
    open().write("a.dat", old_record);
    SaveStore store = open();
    store.inject_fault([failing](WriteStep step) { return step == failing; });
    store.write("a.dat", new_record);
    EXPECT_FALSE(store.flush());
    // The disk still has the old record, while the store that failed goes on answering with the
    // new one.
    EXPECT_EQ(open().read("a.dat"), old_record);
    EXPECT_EQ(store.read("a.dat"), new_record);
    // A failed write also has to clear away its temporary file.
    for (const std::string& name : names()) EXPECT_TRUE(name == "a.dat" || name == "a.dat.last") << name;

    store.inject_fault({});
    // The flush alone tries the kept write again; nobody has to ask for the write a second time.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().read("a.dat"), new_record);
  }
}

TEST_F(SaveStoreTest, AKilledProcessLeavesTheOldOrTheNewContents) {
  const auto kill_writer = [&](const WriteFault& fault, int after_microseconds) {
    open().write("a.dat", old_record);
    const pid_t child = fork();
    if (child == 0) {
      SaveStore store = open();
      store.inject_fault(fault);
      // The child never leaves this loop by itself: either the fault kills it at a step, or the
      // parent does after the delay.
      for (int round = 0;; ++round) {
        store.write("a.dat", round % 2 == 0 ? new_record : old_record);
        store.flush();
      }
    }
    if (!fault) {
      usleep(after_microseconds);
      kill(child, SIGKILL);
    }
    // After this the child is gone, so no write is still changing the file that is read next.
    waitpid(child, nullptr, 0);
    return open().read("a.dat");
  };
  for (const WriteStep fatal : write_steps) {
    // The fault is asked before its step is done, so even a kill at the rename leaves the old
    // record. The child dies in its first round, at the first copy, hence no other result is
    // allowed.
    EXPECT_EQ(kill_writer([fatal](WriteStep step) { return step == fatal && raise(SIGKILL); }, 0),
              old_record);
  }
  // Delays from 900 to 18,000 microseconds let the kill fall anywhere in the writing, so either
  // record will do, but nothing in between.
  for (int round = 1; round <= 20; ++round) {
    const auto found = kill_writer({}, round * 900);
    EXPECT_TRUE(found == old_record || found == new_record);
  }
}

// A kill at each step of both copies' writes in turn, then one copy flipped or deleted: what was stored
// before the write, or the write itself, still reads.
TEST_F(SaveStoreTest, AfterAKillAtAnyStepEitherCopyAloneHoldsTheOldOrTheNewContents) {
  for (int fatal_step = 1;; ++fatal_step) {
    SCOPED_TRACE(fatal_step);
    std::filesystem::remove_all(folder.path());
    open().write("a.dat", old_record);
    const pid_t child = fork();
    if (child == 0) {
      SaveStore store = open();
      int steps = 0;
      // Steps are counted across both copies: 1 to 4 fall in the first and 5 to 8 in the second.
      store.inject_fault([&](WriteStep) { return ++steps == fatal_step && raise(SIGKILL); });
      store.write("a.dat", new_record);
      // _exit ends the child at once, without the test program's exit handlers and without the
      // store's destructor, so the flush has to come first.
      _exit(store.flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // False for a child that was killed by the signal, true once the fatal step lies beyond the
    // last step of the write.
    const bool finished = WIFEXITED(status);
    const std::string first = *read_file(folder.file("a.dat"));
    const std::string second = *read_file(folder.file("a.dat.last"));
    for (const char* harmed : {"", "a.dat", "a.dat.last"}) {
      for (const bool deleted : {false, true}) {
        SCOPED_TRACE(testing::Message() << harmed << (deleted ? " deleted" : " flipped"));
        // Both copies are put back as the child left them, since the last round harmed one and its
        // reading may have mended it.
        replace_file(folder.file("a.dat"), first);
        replace_file(folder.file("a.dat.last"), second);
        if (*harmed && deleted) std::filesystem::remove(folder.file(harmed));
        if (*harmed && !deleted) damage(harmed, 30);
        const auto found = open().read("a.dat");
        if (finished) {
          EXPECT_EQ(found, new_record);
        } else {
          EXPECT_TRUE(found == old_record || found == new_record);
        }
      }
    }
    if (finished) {
      // Kills at steps 1 to 8 each end a child, and the ninth child finishes. A step added to the
      // writing of a copy changes this number.
      EXPECT_EQ(fatal_step, 9);  // four steps for each copy
      break;
    }
  }
}

// Before each file had two copies of the latest write, the second held the write before it.
TEST_F(SaveStoreTest, FilesOfEarlierVersionsStillRead) {
  replace_file(folder.file("a.dat"), *seal("key", "a.dat", new_record.encode()));
  // The second copy is sealed under the name of the file, a.dat, and not under its own name with
  // .last.
  replace_file(folder.file("a.dat.last"), *seal("key", "a.dat", old_record.encode()));
  replace_file(folder.file("b.dat"), *seal("key", "b.dat", old_record.encode()));
  EXPECT_EQ(open().read("a.dat"), new_record);
  EXPECT_EQ(open().read("b.dat"), old_record);
  damage("a.dat", 30);
  EXPECT_EQ(open().read("a.dat"), old_record);

  // One write brings such a file to two equal copies, so losing the first no longer brings back
  // the older record.
  open().write("a.dat", new_record);
  std::filesystem::remove(folder.file("a.dat"));
  EXPECT_EQ(open().read("a.dat"), new_record);
}

TEST_F(SaveStoreTest, TemporaryFilesOfKilledWritesGoWhenTheirFileIsNextReadOrWritten) {
  namespace fs = std::filesystem;
  const auto age = [&](const std::string& name) {
    // Two minutes back, because a temporary file that is still fresh may belong to a write in
    // progress and is left alone.
    fs::last_write_time(folder.file(name), fs::file_time_type::clock::now() - std::chrono::minutes(2));
  };
  const auto leftover_of = [&](std::string_view name) {
    const pid_t child = fork();
    if (child == 0) {
      SaveStore store = open();
      store.inject_fault([](WriteStep step) { return step == WriteStep::rename && raise(SIGKILL); });
      store.write(name, new_record);
      store.flush();
    }
    waitpid(child, nullptr, 0);
    const auto found = names();
    // The kill came before the first rename, so the only name that begins like this is the
    // temporary file.
    const auto leftover = std::find_if(found.begin(), found.end(),
                                       [&](const std::string& file) { return file.starts_with(name); });
    EXPECT_NE(leftover, found.end());
    age(*leftover);
    return *leftover;
  };
  const std::string a_leftover = leftover_of("a.dat");
  const std::string b_leftover = leftover_of("b.dat");
  // Another game's write in progress, and files that only look alike.
  for (const char* name : {"a.dat.0123abcd.tmp", "a.dat.notes.tmp", "a.data.0123abcd.tmp"}) {
    replace_file(folder.file(name), "kept");
  }
  age("a.dat.notes.tmp");
  age("a.data.0123abcd.tmp");
  auto expected = names();

  // There is no a.dat to read, but asking for it still clears its own leftover; that of b.dat
  // stays until b.dat is written.
  EXPECT_FALSE(open().read("a.dat"));
  expected.erase(a_leftover);
  EXPECT_EQ(names(), expected);

  open().write("b.dat", old_record);
  expected.erase(b_leftover);
  expected.insert({"b.dat", "b.dat.last"});
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(open().read("b.dat"), old_record);
}

TEST_F(SaveStoreTest, TruncatedAlteredEmptyAndForeignFilesAreUnreadable) {
  open().write("a.dat", old_record);
  const std::string good = *read_file(folder.file("a.dat"));
  EXPECT_FALSE(SaveStore(folder.path(), "another key").read("a.dat"));
  // The seal covers the name too, so good bytes under another file's name do not read.
  replace_file(folder.file("b.dat"), good);
  EXPECT_FALSE(open().read("b.dat"));

  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string altered = good;
    altered[at] ^= 1;
    // Each position is tried with one bit flipped and with the file cut off there; the cut at 0
    // leaves an empty file.
    for (const std::string& bytes : {altered, good.substr(0, at)}) {
      replace_file(folder.file("a.dat"), bytes);
      // An unreadable file still exists: exists() does not ask whether the contents can be read.
      EXPECT_TRUE(open().exists("a.dat"));
      EXPECT_FALSE(open().read("a.dat")) << "at byte " << at;
    }
  }
}

TEST_F(SaveStoreTest, EveryUnreadableFileIsKeptAside) {
  for (const char* damage : {"first", "second"}) {
    replace_file(folder.file("a.dat"), damage);
    open().write("a.dat", old_record);
  }
  // The file being replaced here is readable, so this write sets nothing aside and the names below
  // include no third unreadable file.
  open().write("a.dat", new_record);
  EXPECT_EQ(read_file(folder.file("a.dat.unreadable")), "first");
  EXPECT_EQ(read_file(folder.file("a.dat.unreadable2")), "second");
  EXPECT_EQ(open().read("a.dat"), new_record);
  EXPECT_EQ(names(), (std::set<std::string>{"a.dat", "a.dat.last", "a.dat.unreadable", "a.dat.unreadable2"}));
}

TEST_F(SaveStoreTest, OneStoreOwnsAFolderAtATime) {
  std::optional<SaveStore> first(std::in_place, folder.path(), "key");
  EXPECT_TRUE(first->owns_folder());
  {
    SaveStore second = open();
    EXPECT_FALSE(second.owns_folder());
    second.write("a.dat", old_record);
    // A store without the folder keeps its writes in memory and reads them back, but its flush
    // fails and the owner sees nothing of them.
    EXPECT_EQ(second.read("a.dat"), old_record);
    EXPECT_FALSE(second.flush());
  }
  EXPECT_FALSE(first->read("a.dat"));

  const pid_t child = fork();
  // Another process is refused as well; the child reports this as exit status 1.
  if (child == 0) _exit(open().owns_folder() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);

  first.reset();
  EXPECT_TRUE(open().owns_folder());
}

// Either copy stands in for the other, damaged or gone, once told of; when neither reads, the store says so.
TEST_F(SaveStoreTest, ADamagedOrDeletedCopyComesBackFromTheOther) {
  open().write("a.dat", old_record);
  // The second write makes both copies new, so a copy left behind with the old record would show
  // in the readings below.
  open().write("a.dat", new_record);
  const auto remove_file = [&](const std::string& name, std::size_t) {
    std::filesystem::remove(folder.file(name));
  };
  const auto flip = [&](const std::string& name, std::size_t at) { damage(name, at); };
  struct Harm {
    const char* copy;
    std::function<void(const std::string&, std::size_t)> apply;
    // A damaged copy is reported as restored, while a missing one is put back without a word.
    bool told;
  };
  for (const Harm& harm : {Harm{"a.dat", flip, true}, Harm{"a.dat.last", flip, true},
                           Harm{"a.dat", remove_file, false}, Harm{"a.dat.last", remove_file, false}}) {
    for (std::size_t at : {0, 40, 1000}) {
      SCOPED_TRACE(testing::Message() << harm.copy << " at " << at);
      harm.apply(harm.copy, at);
      SaveStore store = open();
      EXPECT_EQ(store.read("a.dat"), new_record);
      // The second reading must add nothing to the news, which names the file once.
      EXPECT_EQ(store.read("a.dat"), new_record);
      EXPECT_EQ(store.take_news().restored,
                harm.told ? std::vector<std::string>{"a.dat"} : std::vector<std::string>{});
      // Mending is a write like others, so it is on the disk only after the flush.
      EXPECT_TRUE(store.flush());
      EXPECT_TRUE(store.take_news().empty());
      EXPECT_EQ(open().read("a.dat"), new_record);
      EXPECT_TRUE(open().take_news().empty());  // mended
    }
  }

  damage("a.dat", 3);
  damage("a.dat.last", 3);
  SaveStore store = open();
  EXPECT_FALSE(store.read("a.dat"));
  EXPECT_EQ(store.take_news().lost, std::vector<std::string>{"a.dat"});
  // Once reported as lost, the file counts as absent, for this store and for later ones, so the
  // loss is not told again.
  EXPECT_FALSE(store.exists("a.dat"));
  EXPECT_FALSE(open().read("a.dat"));
  EXPECT_TRUE(open().take_news().empty());

  // A removed file does not come back from its last version.
  store.write("b.dat", old_record);
  store.write("b.dat", new_record);
  store.remove("b.dat");
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(open().exists("b.dat"));
}

TEST_F(SaveStoreTest, AFailedWriteIsToldOnceAndTriedAgainWithEveryLaterWrite) {
  SaveStore store = open();
  // Atomic, because the store's thread reads it in the fault while the test changes it.
  std::atomic<bool> failing = true;
  store.inject_fault([&](WriteStep) { return failing.load(); });
  store.write("a.dat", old_record);
  store.write("b.dat", old_record);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.take_news().cannot_write);
  store.write("b.dat", new_record);
  EXPECT_FALSE(store.flush());
  // The writes still fail, but the player has been told, so the news stays silent.
  EXPECT_FALSE(store.take_news().cannot_write);

  failing = false;
  // Asking for c.dat also brings the two waiting files to the disk, b.dat with the later of its
  // two records.
  store.write("c.dat", old_record);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(names(),
            (std::set<std::string>{"a.dat", "a.dat.last", "b.dat", "b.dat.last", "c.dat", "c.dat.last"}));
  EXPECT_EQ(open().read("b.dat"), new_record);
}

// A file asked for again goes behind those asked for since, so that what was asked for first is stored first.
TEST_F(SaveStoreTest, WritesReachTheDiskInTheOrderLastAskedFor) {
  const pid_t child = fork();
  if (child == 0) {
    std::binary_semaphore began(0), go_on(0);
    std::atomic<int> writes = 0;
    SaveStore store = open();
    store.inject_fault([&](WriteStep step) {
      if (step != WriteStep::create) return false;
      // Creations 1 and 2 are the copies of first.dat, 3 and 4 those of event.dat, and 5 begins
      // balance.dat, which moved behind event.dat when it was asked for again. The kill comes
      // before the file is created, so not even a temporary file is left.
      if (++writes == 5) raise(SIGKILL);  // the third file is cut short, at its first copy
      if (writes == 1) {
        began.release();
        go_on.acquire();
      }
      return false;
    });
    store.write("first.dat", old_record);
    // The three writes below have to queue up behind a write already begun, or the thread could
    // store balance.dat before it is asked for again.
    began.acquire();
    for (const char* name : {"balance.dat", "event.dat", "balance.dat"}) store.write(name, new_record);
    go_on.release();
    store.flush();
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  EXPECT_EQ(names(), (std::set<std::string>{"first.dat", "first.dat.last", "event.dat", "event.dat.last"}));
}
TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace parvaz
