/*
 * Loads a source as one self-contained text. `load` finds the file, lets `spliced` pull in the
 * included parts recursively, and then fills in the {{key}} marks. Both steps run on
 * `replace_marks`, and a missing file, an unclosed mark or an unknown key throws.
 */
#include "bake/sources.hpp"

#include <set>

namespace parvaz {
namespace {

FilePath locate(const ArtFolders& folders, const std::string& name, const FilePath& named_by) {
  // The first folder that has the file wins, so a family's file takes precedence over a shared one
  // of the same name.
  for (const FilePath& folder : folders.family) {
    if (is_regular_file(folder / name)) return folder / name;
  }
  if (is_regular_file(folders.shared / name)) return folders.shared / name;
  throw BakeError(named_by, "there is no source " + name);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Replaces everything from `opening` to `closing` by what `replacement` makes of the words between them.
template <typename Replacement>
std::string replace_marks(const ArtSource& source, std::string_view opening, std::string_view closing,
                          Replacement replacement) {
  std::string result;
  std::size_t done = 0;
  // Searching resumes after the closing mark, so replacements are not scanned again. In "a{{ k
  // }}b" the mark is at 1 and `done` becomes 8; with 7 as the value of k the result is "a7b".
  for (std::size_t mark; (mark = source.text.find(opening, done)) != std::string::npos;) {
    const auto words = mark + opening.size();
    const auto end = source.text.find(closing, words);
    if (end == std::string::npos) throw BakeError(source.file, std::string(opening) + " is never closed");
    result.append(source.text, done, mark - done);
    result += replacement(trimmed(source.text.substr(words, end - words)));
    done = end + closing.size();
  }
  return result.append(source.text, done);
}

std::string without_outer_element(const std::string& text) {
  const auto start = text.find("<svg"), end = text.rfind("</svg>");
  if (start == std::string::npos || end == std::string::npos) return text;
  const auto inside = text.find('>', start) + 1;
  return text.substr(inside, end - inside);
}

std::string spliced(const ArtFolders& folders, const ArtSource& source, std::set<FilePath>& included) {
  return replace_marks(source, "<!-- include:", "-->", [&](const std::string& name) -> std::string {
    const FilePath part = locate(folders, name, source.file);
    // A part is recorded before its own includes are followed. That ends circular includes, and a
    // part asked for twice is spliced in once, at its first mention.
    if (!included.insert(part).second) return "";
    return spliced(folders, {part, without_outer_element(read_whole_file(part))}, included);
  });
}

}  // namespace

ArtSource ArtFolders::load(const std::string& name, const FilePath& named_by,
                           const std::map<std::string, std::string>& values) const {
  const FilePath file = locate(*this, name, named_by);
  std::set<FilePath> included{file};
  ArtSource source{file, spliced(*this, {file, read_whole_file(file)}, included)};
  // Runs after the splicing, so keys inside included parts are replaced too, but a key within an
  // include mark is not.
  source.text = replace_marks(source, "{{", "}}", [&](const std::string& key) {
    if (!values.contains(key)) throw BakeError(file, "the manifest gives no value for {{" + key + "}}");
    return values.at(key);
  });
  return source;
}

}  // namespace parvaz
