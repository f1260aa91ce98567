/**
 * A "no" that belongs to a flow, such as a wrong password. Thrown from a route it becomes an error answer, and from
 * a socket handler an "exception" event, to which `details` (such as `tableId`) are added.
 */
export class Refusal extends Error {
  constructor(status, message, details = {}) {
    super(message);
    this.status = status;
    this.details = details;
  }
}

/** A request that no correct client sends. It is refused too, and noted as a fault, which fails a running test. */
export class Malformed extends Refusal {
  constructor(message, status = 400) {
    super(status, message);
  }
}
