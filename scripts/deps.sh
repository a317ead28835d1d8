# Sourced by ./play and ./run-tests: installs with apt-get whatever of the
# build's Debian 12 packages is missing, and nothing when all are there.
TARVOLA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libfreetype-dev fonts-dejavu-core
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  googletest libgtest-dev libbenchmark-dev
  libasan8 libubsan1 liblsan0
)
tarvola_missing=()
for p in "${TARVOLA_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || tarvola_missing+=("$p")
done
if [ ${#tarvola_missing[@]} -gt 0 ]; then
  echo "Installing: ${tarvola_missing[*]}"
  tarvola_sudo=""
  [ "$(id -u)" -ne 0 ] && tarvola_sudo="sudo"
  $tarvola_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $tarvola_sudo apt-get install -y -qq "${tarvola_missing[@]}" >/dev/null
fi

# Configures build/ and builds the targets named (the game alone: `tarvola`,
# which brings its generated data), or everything when none is named.
tarvola_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build ${1:+--target "$@"}
}
