# Sourced by ./run, ./check and bench/run: installs what is missing on Debian 12. Talks on standard error only.
#
# OXEL_JOBS: how many compilers and C++ tests run at once, the number of processors by default.

BUILD_PACKAGES=(
  g++ cmake ninja-build ccache mold
  nlohmann-json3-dev libboost1.81-dev libfmt-dev libunistring-dev libssl-dev
  ca-certificates curl sqlite3 libsecret-tools
)

# The oldest Node.js that the pages' tools and the tests run on (Debian 12 has 18.19 or later); as in package.json.
NODE_MIN=18.19

jobs=${OXEL_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || {
  echo "OXEL_JOBS must be a positive number, not '$jobs'" >&2
  exit 2
}

apt_updated=false

install_packages() {
  local installed missing=() package sudo=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  $apt_updated || "${sudo[@]}" apt-get update >&2
  apt_updated=true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

install_build_tools() {
  install_packages "${BUILD_PACKAGES[@]}"
  # A Node.js from elsewhere is fine, and would conflict with Debian's npm.
  command -v npm >/dev/null || install_packages nodejs npm
  printf '%s\n' "v$NODE_MIN" "$(node --version)" | sort --check=quiet --version-sort || {
    echo "Node.js $NODE_MIN or newer is needed; the one on PATH is $(node --version)" >&2
    exit 1
  }
  [[ node_modules/.package-lock.json -nt package-lock.json ]] || npm ci >&2
}
