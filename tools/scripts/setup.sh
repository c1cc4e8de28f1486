# Shared by ./play, ./test and .ci/run, which source it from the project's root.

listed_packages() {
  sed -E 's/#.*//; /^\s*$/d' packages.txt
}

missing_packages() {
  local package
  for package in $(listed_packages); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || echo "$package"
  done
}

# Installs what packages.txt lists and this machine lacks.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [ -f build/build.ninja ] && return
    echo "This system has no apt. If the build misses something, install your equivalent of:" >&2
    listed_packages | xargs | fold -s -w 100 >&2
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] && return
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update || echo "Could not refresh the package lists; trying the ones at hand." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One compiler for each core, as far as there is a gigabyte of memory for each.
build_jobs() {
  awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1e6); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET FOLDER [TARGET...]: everything when no target is named.
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" --target "${@:-all}"
}

# run_tests FOLDER [CTEST_OPTION...]: with no display and no sound device, whatever the machine has.
run_tests() {
  local folder=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null \
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
