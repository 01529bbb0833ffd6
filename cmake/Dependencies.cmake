# Everything comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
foreach(package glm fmt nlohmann_json CLI11 GTest benchmark)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET libzip pugixml tinygltf)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET libcurl libcrypto)
pkg_check_modules(TestPeers REQUIRED IMPORTED_TARGET cpp-httplib libssl libcrypto x11)
