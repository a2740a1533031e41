# arm64 through Debian's cross compiler (g++-aarch64-linux-gnu); the programs
# built run here under qemu's user-mode emulation (qemu-user-static), which
# finds the arm64 C and C++ libraries under the cross sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(RUNOVNIK_CROSS_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${RUNOVNIK_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's hardening flags differ between architectures (branch protection
# here, control-flow protection on x86-64).
set(RUNOVNIK_DEB_HOST_ARCH arm64)

find_program(RUNOVNIK_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RUNOVNIK_QEMU_AARCH64} -L ${RUNOVNIK_CROSS_SYSROOT})
