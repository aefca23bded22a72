#!/usr/bin/env bash
# Runs the account cases against a real user database: parse-server on a throw-away PostgreSQL cluster.
# usage: tests/slow/user_database.sh PROGRAMS_FOLDER
set -euo pipefail
programs=$(readlink -f "${1:?usage: $0 PROGRAMS_FOLDER}")
cd "$(dirname "$(readlink -f "$0")")/../.."
sources=tests/slow/user_database
home=$PWD/build/user_database

node_is_new_enough() {
  printf '%s\n' v20.19.0 "$(node --version)" | sort --version-sort --check=quiet
}

# Debian 12's Node.js is too old for the server, but its npm can fetch a newer one.
provide_node() {
  command -v npm >/dev/null || tools/install_packages.sh node
  node_is_new_enough && return
  PATH=$home/node/node_modules/.bin:$PATH
  node_is_new_enough || npm install --prefix "$home/node" --no-audit --no-fund --loglevel=error node@20.20.2
  hash -r
}

provide_server() {
  cp "$sources"/{.npmrc,package.json,package-lock.json,server.js} "$home"
  cmp --silent "$home/package-lock.json" "$home/installed.json" && return
  npm ci --prefix "$home" --ignore-scripts --omit=optional --no-audit --no-fund --loglevel=error
  cp "$home/package-lock.json" "$home/installed.json"
}

# PostgreSQL refuses to run as root.
postgres_tool() {
  local as_owner=() folder
  [ "$(id -u)" -ne 0 ] || as_owner=(runuser --user postgres --)
  folder=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort --version-sort | tail -n 1)
  (cd "$scratch" && "${as_owner[@]}" "$folder/$1" "${@:2}")
}

# The cluster has no port: only a socket in the scratch folder, which is closed to other users.
start_cluster() {
  [ "$(id -u)" -ne 0 ] || chown postgres "$scratch"
  postgres_tool initdb --pgdata=cluster --username=velmora --auth=trust --encoding=UTF8 --no-locale --no-sync >/dev/null
  postgres_tool pg_ctl start --pgdata=cluster --log=cluster.log --silent \
    --options="-c listen_addresses='' -c unix_socket_directories='$scratch' -c fsync=off"
}

start_server() {
  touch "$scratch/server.log"
  # The server makes a folder of logs wherever it starts.
  env --chdir="$scratch" node "$home/server.js" "$scratch" "$VELMORA_USER_DATABASE_MAIL" >"$scratch/server.log" 2>&1 &
  server=$!
  for _ in $(seq 600); do
    VELMORA_USER_DATABASE=$(sed -n 's/^listening at //p' "$scratch/server.log")
    [ -z "$VELMORA_USER_DATABASE" ] || return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.2
  done
  echo "The user database did not start:" >&2
  cat "$scratch/server.log" >&2
  return 1
}

clean_up() {
  [ -z "${server:-}" ] || { kill -KILL "$server" && wait "$server"; } 2>/dev/null || true
  [ ! -f "$scratch/cluster/postmaster.pid" ] || postgres_tool pg_ctl stop --pgdata=cluster --mode=immediate --silent
  rm -rf "$scratch"
}

random_key() { od -An -N20 -tx1 /dev/urandom | tr -d ' \n'; }

mkdir -p "$home"
compgen -G '/usr/lib/postgresql/*/bin/initdb' >/dev/null || tools/install_packages.sh all
provide_node
provide_server

scratch=$(mktemp -d)
trap clean_up EXIT
VELMORA_USER_DATABASE_ID=$(random_key)
VELMORA_USER_DATABASE_KEY=$(random_key)
VELMORA_USER_DATABASE_MAIL=$scratch/mail.txt
export VELMORA_USER_DATABASE{,_ID,_KEY,_MAIL}
start_cluster
start_server
"$programs/services_tests" --gtest_filter='UserDatabase.*'
