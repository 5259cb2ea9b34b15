# Sourced by ./run, ./check and bench/run: installs what is missing on Debian 12. Talks on standard error only.

BUILD_PACKAGES=(
  g++ cmake ninja-build ccache mold
  nlohmann-json3-dev libboost1.81-dev libfmt-dev libunistring-dev
  ca-certificates curl sqlite3 libsecret-tools
)

install_packages() {
  local installed missing=() package sudo=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

install_build_tools() {
  install_packages "${BUILD_PACKAGES[@]}"
  # A Node.js from elsewhere is fine, and would conflict with Debian's npm.
  command -v npm >/dev/null || install_packages nodejs npm
  [[ node_modules/.package-lock.json -nt package-lock.json ]] || npm ci >&2
}
