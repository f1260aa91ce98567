const COUNT_SECONDS = 15;
const USUALLY_ONLINE = { shell: 1200, game: 180 };

/** The events that every connection shares, and the way back into a running game. */
export default function ({ clock, games, random, sockets }) {
  const chance = random.fork('online');

  for (const server of sockets.all) {
    const usual = server === sockets.shell ? USUALLY_ONLINE.shell : USUALLY_ONLINE.game;
    const online = () => ({ count: usual + chance.integer(0, usual / 10) });
    server.onConnect(({ reply }) => reply('onlineUserCountRes', online()));
    clock.every(COUNT_SECONDS, () => server.broadcast('onlineUserCountRes', online()));
  }

  sockets.shell.onConnect(({ player, reply }) => {
    const game = [...games.keys()].find((id) => games.get(id).running(player));
    reply('reconnectGame', { isReconnected: game !== undefined, game: game ?? null });
  });
}
