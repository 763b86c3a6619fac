# The decoding half of giflib, which brings no CMake project. ./dev copies this file into its source folder.
cmake_minimum_required(VERSION 3.25)
project(giflib C)

add_library(gif STATIC dgif_lib.c gif_err.c gifalloc.c openbsd-reallocarray.c)
install(TARGETS gif)
install(FILES gif_lib.h TYPE INCLUDE)
