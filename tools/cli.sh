#!/usr/bin/env bash
# The command line of the scripts in tools/, which source this file and call
#
#   cli_parse "$usage" MAX "$@"
#
# -h or --help anywhere prints the usage and ends the script (status 0). An option the script does
# not know, or more than MAX further arguments (-1: any number), is refused before the script does
# anything: the reason and the usage line on standard error, status 2. The arguments that are no
# option are left in the array CLI_OPERANDS.
cli_refuse() {
  printf '%s: %s\n%s\n' "$0" "$2" "${1%%$'\n'*}" >&2
  exit 2
}

cli_parse() {
  local usage=$1 max=$2 arg
  shift 2
  for arg in "$@"; do
    case $arg in -h | --help) printf '%s\n' "$usage"; exit 0 ;; esac
  done
  CLI_OPERANDS=()
  for arg in "$@"; do
    case $arg in
      -?*) cli_refuse "$usage" "unknown option $arg" ;;
      *) CLI_OPERANDS+=("$arg") ;;
    esac
  done
  if [ "$max" -ge 0 ] && [ ${#CLI_OPERANDS[@]} -gt "$max" ]; then
    cli_refuse "$usage" "unexpected argument ${CLI_OPERANDS[$max]}"
  fi
}

# Run by itself (not sourced), it is one more script that answers --help.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cli_parse "usage: tools/cli.sh [--help]
The command-line handling the scripts of tools/ share; they source it. Run by itself it does nothing." 0 "$@"
fi
