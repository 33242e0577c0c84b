#!/usr/bin/env bash
# Sets up, builds and runs quon on a Debian machine.
#   ./quon.sh play [quon options]   build the program, then play (a window when a display is present, else the headless demo)
#   ./quon.sh test                  build everything, then run every test
# QUON_BUILD_DIR (default build), QUON_CMAKE_ARGS and QUON_JOBS (default: one per processor) shape the build.
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${QUON_BUILD_DIR:-build}
JOBS=${QUON_JOBS:-$(nproc)}
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
	echo "QUON_JOBS must be a positive whole number, not \"$JOBS\"" >&2
	exit 2
fi
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev nlohmann-json3-dev
	libsdl2-dev libsdl2-ttf-dev libgl-dev libfontconfig-dev libpng-dev fonts-dejavu-core xvfb xauth python3
	clang libclang-rt-14-dev valgrind)

install_missing_packages() {
	local missing=()
	for package in "${PACKAGES[@]}"; do
		dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
	done
	[ ${#missing[@]} -eq 0 ] && return
	echo "Installing: ${missing[*]}"
	local sudo=""
	[ "$(id -u)" -eq 0 ] || sudo="sudo"
	$sudo apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Builds the given targets, or everything when none is given.
build() {
	cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUON_CMAKE_ARGS:-}
	cmake --build "$BUILD_DIR" -j "$JOBS" ${1:+--target "$@"}
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
	play)
		install_missing_packages
		build quon
		if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
			exec "$BUILD_DIR/Programs/quon/quon" "$@"
		else
			echo "No display: running the headless demo."
			exec "$BUILD_DIR/Programs/quon/quon" --headless --frames 3600 --input Content/Demo/demo.input "$@"
		fi
		;;
	test)
		install_missing_packages
		build
		ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
		;;
	*)
		echo "usage: ./quon.sh play [quon options] | ./quon.sh test" >&2
		exit 2
		;;
esac
