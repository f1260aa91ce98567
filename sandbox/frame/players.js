import { createHash, createHmac, randomBytes } from 'node:crypto';

const TOKEN_SECONDS = 30 * 24 * 3600;
const USUAL_NUMBER = '9876543210';

const encode = (value) => Buffer.from(JSON.stringify(value)).toString('base64url');

/** The accounts, and the signed tokens that stand for them. */
export class Players {
  #clock;
  #byId = new Map();
  #createdHandlers = [];
  #secret = randomBytes(32);

  constructor(clock) {
    this.#clock = clock;
  }

  get all() {
    return [...this.#byId.values()];
  }

  /** `handler(player)` runs for each new account: the place for a flow to give it state of its own. */
  onCreated(handler) {
    this.#createdHandlers.push(handler);
  }

  find(userId) {
    return this.#byId.get(userId);
  }

  /** The account of a mobile number, made on first use. */
  findOrCreate(dialingCode, number) {
    // Derived from the number, so that a test knows its player whatever else was drawn before.
    const userId = createHash('sha256').update(`${dialingCode} ${number}`).digest('hex').slice(0, 24);
    if (!this.#byId.has(userId)) {
      const player = this.#newPlayer(userId, { dialingCode, number });
      this.#byId.set(userId, player);
      for (const handler of this.#createdHandlers) handler(player);
    }
    return this.#byId.get(userId);
  }

  /** The player that a control action means: the one of `mobileNo`, or else the first, who is made if need be. */
  named({ dialingCode = '91', mobileNo } = {}) {
    return (!mobileNo && this.all[0]) || this.findOrCreate(dialingCode, mobileNo ?? USUAL_NUMBER);
  }

  issueToken(player, seconds = TOKEN_SECONDS) {
    const iat = Math.floor(this.#clock.now() / 1000);
    const claims = { sub: player.userId, iat, exp: iat + seconds };
    const content = `${encode({ alg: 'HS256', typ: 'JWT' })}.${encode(claims)}`;
    return `${content}.${this.#sign(content)}`;
  }

  /** The player behind an "Authorization" header, if its token is ours and still runs. */
  fromAuthorization(header = '') {
    const [, content, payload, signature] = /^Bearer ([\w-]+\.([\w-]+))\.([\w-]+)$/.exec(header) ?? [];
    if (!content || signature !== this.#sign(content)) return undefined;
    const { sub, exp } = JSON.parse(Buffer.from(payload, 'base64url'));
    return exp * 1000 > this.#clock.now() ? this.find(sub) : undefined;
  }

  #sign(content) {
    return createHmac('sha256', this.#secret).update(content).digest('base64url');
  }

  #newPlayer(userId, mobileNumber) {
    const username = `User${mobileNumber.number.slice(-6)}`;
    return {
      userId,
      /** What GET /users/me answers, apart from the wallet. */
      profile: {
        name: username,
        userId,
        username,
        email: null,
        kycMessage: null,
        createdAt: this.#clock.iso(),
        avatar: 0,
        rank: 0,
        availableFreeGameCount: 5,
        isWarned: false,
        isEmailVerified: false,
        isKycVerified: false,
        isAddressValid: false,
        isProActive: false,
        isConvertedToPro: false,
        isFreeGameAvailable: true,
        mobileNumber,
        externalIds: {},
        address: {},
        build: {},
        stats: {},
        referral: { canBeReferred: true, count: 0, earning: 0, code: `R${userId.slice(0, 7).toUpperCase()}` },
      },
      /** In hundredths; changed through the ledger only. */
      balances: { main: 0, win: 0, bonus: 0 },
      /** The ledger's lists of rows by name, newest first. */
      history: {},
    };
  }
}
