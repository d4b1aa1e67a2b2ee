#!/usr/bin/env bash
# The second pass of the test command: the database tests and the scenarios again, against a real
# PostgreSQL server started here in a private cluster in a temporary folder, listening only on
# 127.0.0.1, and stopped at the end (also on failure). Run by test.sh after the first pass.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$bin" ]]; then
  echo "PostgreSQL is not installed (scripts/packages-tests.txt lists it)" >&2
  exit 1
fi
work=$(mktemp -d)
# The server refuses to run as root: the cluster then belongs to the postgres account.
as=()
if [[ $(id -u) -eq 0 ]]; then
  chown postgres: "$work"
  as=(runuser -u postgres --)
fi
stop() {
  "${as[@]}" "$bin/pg_ctl" -D "$work/cluster" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
printf '%s\n' "$password" >"$work/password"
chown --reference="$work" "$work/password"
"${as[@]}" "$bin/initdb" -D "$work/cluster" -U stavlo --pwfile="$work/password" --auth=scram-sha-256 \
  -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
rm -f "$work/password"

# A free port: the server is started on one port after another until one is free.
port=
for try in $(seq 1 20); do
  candidate=$((20000 + RANDOM % 20000))
  if "${as[@]}" "$bin/pg_ctl" -D "$work/cluster" -l "$work/server.log" -w -t 60 \
       -o "-p $candidate -k $work -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null; then
    port=$candidate
    break
  fi
done
if [[ -z "$port" ]]; then
  cat "$work/server.log" >&2 || true
  echo "PostgreSQL did not start" >&2
  exit 1
fi

export PGHOST=127.0.0.1 PGPORT=$port PGUSER=stavlo PGPASSWORD=$password STAVLO_TEST_POSTGRES=1
# The workshop's set-up as the README gives it; every test works on copies of these databases.
"$(dirname "$0")/create-postgres-databases.sh"
ctest --test-dir "$build" --output-on-failure -L database -j "$(nproc)" \
  --output-junit Testing/junit-postgres.xml --test-output-size-passed 1000000
