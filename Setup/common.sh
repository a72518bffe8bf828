# shellcheck shell=bash disable=SC2034
# Shared by ./play, ./check and ./bench: the Debian packages that each job needs, and the builds.

base_packages=(cmake ninja-build python3 flac fonts-lxgw-wenkai libharfbuzz-bin)
desktop_packages=("${base_packages[@]}" g++ pkgconf libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)
web_packages=("${base_packages[@]}" emscripten node-acorn)
browser_packages=(chromium)
# A Node.js from outside Debian brings its own npm, and conflicts with Debian's.
command -v npm >/dev/null || browser_packages+=(npm)
check_packages=("${desktop_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}"
  clang-format libgtest-dev libgmock-dev xvfb xdotool)
bench_packages=("${desktop_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}"
  sgt-puzzles xvfb)

fail() {
  echo "$*" >&2
  exit 1
}

# Installs those of the given packages that are missing, and asks for nothing if none is.
install_packages() {
  command -v apt-get >/dev/null ||
    fail "This is not Debian. Install the equivalents of these packages, then build with" \
      "CMakePresets.json: $*"

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Install these packages as root first: ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || true # One stale source need not stop the install.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_browser_driver() {
  [[ Tests/Web/node_modules/.package-lock.json -nt Tests/Web/package-lock.json ]] ||
    npm ci --prefix Tests/Web --no-audit --no-fund
}

# Builds one preset of CMakePresets.json into build/PRESET.
build() {
  local configure=(cmake)
  [[ $1 != *web ]] || configure=(emcmake cmake)

  # CMake itself never notices that a preset has changed since it configured a folder.
  local presets_used=build/$1/presets-used.json
  if [[ ! -f build/$1/build.ninja ]] || ! cmp -s CMakePresets.json "$presets_used"; then
    rm -rf build/*/{Benchmark,LevelLab,Tests}/ # Older builds have these outside Rooms/.
    "${configure[@]}" --preset "$1" --log-level=WARNING
    cp CMakePresets.json "$presets_used"
  fi
  cmake --build --preset "$@"
}
