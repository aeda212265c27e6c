# Shared by run.sh and test.sh: install Debian packages and build.

BL_PACKAGES=(
  g++ cmake ninja-build pkg-config lld
  qt6-base-dev libgl-dev qt6-translations-l10n
  libcurl4-openssl-dev libssl-dev libzip-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qtkeychain-qt6-dev libsecret-1-0
  locales poppler-utils libxml2-utils gpsbabel openssl unzip python3 chromium
  python3-aiosmtpd python3-html5lib gnome-keyring dbus php-cli
  fonts-dejavu-core fonts-liberation fonts-crosextra-carlito fonts-materialdesignicons-webfont
)

bl_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

bl_install_packages() {
  local missing=()
  for p in "${BL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    bl_sudo apt-get update
    bl_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  # The tests run under a decimal-comma locale.
  if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
    bl_sudo sed -i 's/^# *cs_CZ.UTF-8 UTF-8/cs_CZ.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | bl_sudo tee -a /etc/locale.gen >/dev/null
    bl_sudo locale-gen
  fi
}

# bl_configure_and_build <folder> [cmake options...]
bl_configure_and_build() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j"$(nproc)"
}
