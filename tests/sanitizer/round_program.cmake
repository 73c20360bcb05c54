# The program that the sanitizer build makes and plays one round of, with
# tests/sanitizer/<program>_round.sh.
set(PENMO_SANITIZE_PROGRAM lanerunner CACHE STRING "The program of the sanitizer round")
